#pragma once
// CP932 bytes into Unicode, with the mapping Windows uses for code page 932 (0x8160 is U+FF5E "～", 0x8191
// U+FFE0 "￠"; not the JIS mapping of a "Shift_JIS" codec). The one decoder for every text that becomes
// Unicode: the window, the report, a script's text and JSON, names from the disk.
//
// Bytes 0x00-0x7F are themselves (control bytes too), 0xA1-0xDF the half-width katakana. A byte or a pair
// that names no character becomes U+FFFD: a lead byte with its trail byte as one, any other byte on its own
// (0x80, 0xA0, 0xFD-0xFF, a lead byte not followed by a trail byte). Every character is one UTF-16 unit.
// Stateless: a text never continues into the next one.
#include <cstddef>
#include <optional>
#include <string_view>

#include "base/bytes.h"

namespace base {

// The text as UTF-8.
Bytes Utf8FromCp932(std::string_view cp932);
// The same, appended to `out`.
void AppendUtf8FromCp932(Bytes& out, std::string_view cp932);

// The text as UTF-16 into `out`, which has room for cp932.size() units (a character takes one unit for one
// or two bytes). Returns the number of units written.
std::size_t Utf16FromCp932(std::string_view cp932, char16_t* out);

// A text typed by a person (UTF-8) in CP932, for the files the program writes for others to read: the survey
// definition and the answer files.
struct Cp932Encoded {
  Bytes bytes;                      // the text in CP932, when every character has a code
  std::optional<char32_t> refused;  // otherwise the first character that has none (U+FFFD for a bad byte)
  std::size_t refusedAt = 0;        // and where it starts in the UTF-8 text
  bool ok() const { return !refused; }
};

// Every character the decoder gives is taken back to the code Windows writes for it: of two codes for one
// character (the NEC and IBM extensions repeat some), JIS X 0208's first, then NEC's row 13, then IBM's
// (FA-FC) before NEC's copy of IBM's (ED-EE). The seven characters that Unix's Shift_JIS tables give where
// Windows has its own (WAVE DASH U+301C for ～, DOUBLE VERTICAL LINE U+2016 for ∥, MINUS SIGN U+2212 for －,
// EM DASH U+2014 for ―, ¢ £ ¬ for ￠ ￡ ￢) are what Japanese input on Linux types, so they are taken as the
// characters Windows means. The user-defined area (private use) and everything else is refused.
Cp932Encoded Cp932FromUtf8(std::string_view utf8);

// Whether the bytes are whole CP932 characters, each one that CP932 defines: they decode without U+FFFD.
bool IsWholeCp932(std::string_view bytes);

}  // namespace base
