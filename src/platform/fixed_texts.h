#pragma once
// The program's fixed texts as CP932 bytes. The list lives in tools/fixed_texts.txt (readable);
// tools/gen_fixed_texts.py writes fixed_texts.def from it.
#include <string_view>

namespace texts {
#define FIXED_TEXT(name, readable, bytes) inline constexpr std::string_view name{bytes, sizeof(bytes) - 1};
#include "platform/fixed_texts.def"
#undef FIXED_TEXT
}  // namespace texts
