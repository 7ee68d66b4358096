#pragma once

#include <cstddef>
#include <cstdint>

/// One round of the settings-XML fuzz target over the bytes: read as a
/// document, walked, written and read back, and through the list and map
/// codecs the settings use. Any failure but a crash or a hang is fine.
void fuzzSettingsXmlOnce(const uint8_t* data, size_t size);
