#pragma once

#include "util/KvException.h"

/// A row or element of another type than the table class expects.
KV_DECLARE_EXCEPTION(ClassCastException, RuntimeException, "ClassCastException")
