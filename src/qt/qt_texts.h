#pragma once
// The Qt backend's own texts (font names, the confirmation box's caption and buttons, the folder chooser's
// title and the box for a folder that cannot be opened, captioned with the program's title as the window's
// error boxes are) as CP932 bytes.
// The readable list is tools/fixed_texts.txt; tools/gen_fixed_texts.py writes qt_texts.def from it.
#include <string_view>

namespace texts {
#define FIXED_TEXT(name, readable, bytes) inline constexpr std::string_view name{bytes, sizeof(bytes) - 1};
#include "qt/qt_texts.def"
#undef FIXED_TEXT
}  // namespace texts
