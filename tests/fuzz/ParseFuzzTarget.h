#pragma once

#include <cstddef>
#include <cstdint>

/// Per-stage time limit of the fuzz runs.
constexpr long long kFuzzStepLimitMs = 500;

/// One parse of the bytes as the fuzz target does it.
void fuzzParseOnce(const uint8_t* data, size_t size);
