/*
 * Adds up the width of a text by decoding it one character at a time and counting two cells for
 * those in fixed ranges, one for the rest.
 */
#include "workbook/text_width.h"

#include "base/utf8.h"

namespace workbook {

namespace {

bool IsDoubleWidth(char32_t c) {
  // Has to come first: this span lies inside the last range tested below.
  if (c >= 0xFF61 && c <= 0xFFDC) return false;  // half-width katakana and Hangul
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFE6);
}

}  // namespace

std::size_t TextCells(std::string_view utf8) {
  std::size_t cells = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const base::Utf8Decoded c = base::DecodeUtf8(utf8, i);
    cells += IsDoubleWidth(c.value) ? 2 : 1;
    i += c.length;
  }
  return cells;
}

}  // namespace workbook
