#pragma once
// Text facilities on CP932 byte strings. Tags are searched by characters: a double-byte character (lead
// byte 0x81-0x9F or 0xE0-0xFC) is stepped over whole, so its second byte is never taken for a tag.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/bytes.h"

namespace base {

bool IsLeadByte(unsigned char b);
// Whether a byte may follow a lead byte in a double-byte character: 0x40-0x7E or 0x80-0xFC.
bool IsTrailByte(unsigned char b);
// Start of the character after the one that starts at i (a lead byte at the very end counts alone).
std::size_t NextCharStart(std::string_view s, std::size_t i);
// Where a text of more than `maxChars` characters is cut so that its first and last maxChars / 2
// characters stay: the middle from `headEnd` to `tailStart` goes. A text short enough is not cut
// (headEnd == tailStart == its size).
struct MiddleCut {
  std::size_t headEnd;
  std::size_t tailStart;
  bool cuts() const { return headEnd != tailStart; }
};
MiddleCut CutMiddle(std::string_view s, std::size_t maxChars);
// Characters in s, a double-byte one counting once.
std::size_t CharCount(std::string_view s);
// A text of more than maxChars characters with its middle replaced by `mark`, so that its start and its end
// (the extension of a file name) stay, whole characters each, and with the mark counted as one character it
// has maxChars. A text short enough is returned as it is.
Bytes ShortenInMiddle(std::string_view s, std::size_t maxChars, std::string_view mark);

// The tag at the first character (which is always a boundary). A tag inside a line is found by the
// answer walk's own pass over the line's characters.
// Inline: the walk asks it of nearly every line, with a tag of a few bytes known where it asks.
inline bool StartsWithTag(std::string_view s, std::string_view tag) { return s.substr(0, tag.size()) == tag; }

// The value of a hexadecimal digit (either case), or -1 for any other character.
int HexDigitValue(char c);

// Whole-number conversion: optional leading spaces, optional sign, decimal digits, or hexadecimal after
// "$", "x" or "0x" (letters in either case); nothing may follow. Decimal must fit a signed 32-bit
// integer; hexadecimal takes up to 32 bits as a bit pattern ("$FFFFFFFF" is -1).
bool TryStrToInt(std::string_view s, std::int32_t& value);
// The same, raising ConvertError ("'%s' は整数ではありません") on a text that is no whole number.
std::int32_t StrToInt(std::string_view s);

// Replaces the first occurrence of `from` (found at a character boundary, ASCII letters compared
// without regard to case) by `to`.
Bytes ReplaceFirstIgnoreCase(std::string_view s, std::string_view from, std::string_view to);

Bytes IntToStr(std::int64_t value);
Bytes StringOfChar(char c, std::size_t count);

}  // namespace base
