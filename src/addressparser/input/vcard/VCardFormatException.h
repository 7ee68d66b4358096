#pragma once

#include "util/KvException.h"

/// A text that is not a readable vCard. Deliberately not an IOException:
/// the card parser swallows I/O failures but lets format failures through.
KV_DECLARE_EXCEPTION(VCardFormatException, KvException, "VCardFormatException")

/// A named character encoding the converters do not know.
KV_DECLARE_EXCEPTION(UnsupportedEncodingException, IOException, "UnsupportedEncodingException")
