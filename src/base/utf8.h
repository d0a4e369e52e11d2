#pragma once
// UTF-8 a character at a time, the one way the program steps, checks and cuts it. A character is strict
// UTF-8: a lead byte and its continuation bytes in the shortest form, no surrogate (U+D800-U+DFFF), nothing
// beyond U+10FFFF. Any other byte is a bad byte standing alone: stepping over it takes one byte, so that a
// walk never stalls and never swallows a good character after it.
#include <cstddef>
#include <string>
#include <string_view>

namespace base {

// Why the bytes at a position are no character.
enum class Utf8Fault : unsigned char {
  kNone,
  kNoLead,         // a continuation byte, or F8-FF, which start no character
  kTruncated,      // the text ends, or a byte that is no continuation byte comes, before the last byte
  kOverlong,       // a longer form than the code point needs: C0, C1, E0 80-9F, F0 80-8F
  kSurrogate,      // U+D800-U+DFFF: ED A0-BF
  kBeyondUnicode,  // beyond U+10FFFF: F4 90-BF, F5-F7
};

struct Utf8Decoded {
  char32_t value;      // the code point; 0 for a bad byte
  std::size_t length;  // the character's bytes; 1 for a bad byte
  Utf8Fault fault;
  bool valid() const { return fault == Utf8Fault::kNone; }
};

// The character that starts at `at` (before the end of `text`). A bad sequence is told by the first byte
// that cannot be part of it.
Utf8Decoded DecodeUtf8(std::string_view text, std::size_t at);

// The character `value` (a code point of Unicode, no surrogate) in UTF-8.
std::string Utf8Of(char32_t value);

// The character's code point as people write it: "U+00E9", "U+1F600".
std::string CodePointName(char32_t value);

// Bytes of the character that starts at `at`, or 0 when no character starts there.
std::size_t Utf8CharacterAt(std::string_view text, std::size_t at);

// Where the next step starts after `at`: past the character there, or past a bad byte.
std::size_t NextUtf8Boundary(std::string_view text, std::size_t at);

// The first byte at or after `at` that is no ASCII, or the size when there is none: a word at a time.
std::size_t AsciiEnd(std::string_view text, std::size_t at);

// Whether the bytes are whole characters, every one of them.
bool IsUtf8(std::string_view text);

// The bytes of the longest start of `text` of at most `most` bytes that splits no character: the whole text
// where it fits. Stepped from the start, so that a bad byte is cut as the walk takes it.
std::size_t Utf8PrefixWithin(std::string_view text, std::size_t most);

}  // namespace base
