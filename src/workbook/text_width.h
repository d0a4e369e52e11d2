#pragma once
// How wide a text is in a column: the characters Excel shows double-width (kana, kanji, full-width forms)
// count twice.
#include <cstddef>
#include <string_view>

namespace workbook {

// The width of UTF-8 text in half-width character cells.
std::size_t TextCells(std::string_view utf8);

}  // namespace workbook
