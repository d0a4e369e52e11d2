#pragma once
// The main window's texts and the application title as CP932 bytes.
// The readable list is tools/fixed_texts.txt; tools/gen_fixed_texts.py writes window_texts.def from it.
#include <string_view>

namespace texts {
#define FIXED_TEXT(name, readable, bytes) inline constexpr std::string_view name{bytes, sizeof(bytes) - 1};
#include "app/window_texts.def"
#undef FIXED_TEXT
}  // namespace texts
