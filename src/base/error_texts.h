#pragma once
// The error table's messages as CP932 bytes.
// The readable list is tools/fixed_texts.txt; tools/gen_fixed_texts.py writes error_texts.def from it.
#include <string_view>

namespace texts {
#define FIXED_TEXT(name, readable, bytes) inline constexpr std::string_view name{bytes, sizeof(bytes) - 1};
#include "base/error_texts.def"
#undef FIXED_TEXT
}  // namespace texts
