#pragma once

#include <cstddef>
#include <cstdint>

/// One round over the bytes, read as UTF-8 the way a fetched page or a
/// pasted list arrives: any result is fine, a crash, a hang or a broken
/// promise of the code (checked, then trapped) is not.

/// Link extraction and the exhibitor page helpers over the bytes as a page.
void fuzzLinksOnce(const uint8_t* data, size_t size);
/// The list tables' lines and rows; the first byte picks the separator.
void fuzzListTableOnce(const uint8_t* data, size_t size);
