#include "base/text.h"

#include <limits>
#include <vector>

#include "base/errors.h"

namespace base {

bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

bool IsTrailByte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

// Needs i < s.size(). The second byte is not checked, and a lead byte that ends the text counts as
// one character, so the result never passes s.size().
std::size_t NextCharStart(std::string_view s, std::size_t i) {
  if (IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) return i + 2;
  return i + 1;
}

MiddleCut CutMiddle(std::string_view s, std::size_t maxChars) {
  const std::size_t half = maxChars / 2;
  // Characters never outnumber bytes, so a text this short needs no walk; a `half` of 0 would make
  // the ring's modulo divide by zero.
  if (s.size() <= maxChars || half == 0) return {s.size(), s.size()};
  // A CP932 text cannot be walked backwards: the starts of the last `half` characters are kept in a ring.
  std::vector<std::size_t> starts(half);
  std::size_t chars = 0;
  std::size_t headEnd = s.size();
  for (std::size_t i = 0; i < s.size(); i = NextCharStart(s, i)) {
    if (chars == half) headEnd = i;
    // The slot written next always holds the oldest start. Ten single-byte characters with
    // maxChars 4 give half 2, headEnd 2 and starts[10 % 2] = 8: bytes 2 to 7 are the cut.
    starts[chars++ % half] = i;
  }
  if (chars <= maxChars) return {s.size(), s.size()};
  return {headEnd, starts[chars % half]};  // the start of character chars - half
}

std::size_t CharCount(std::string_view s) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < s.size(); i = NextCharStart(s, i)) ++chars;
  return chars;
}

namespace {

// Where character `index` starts (s.size() when s has no more).
std::size_t CharStart(std::string_view s, std::size_t index) {
  std::size_t i = 0;
  for (std::size_t n = 0; n < index && i < s.size(); ++n) i = NextCharStart(s, i);
  return i;
}

}  // namespace

// The mark counts as one character whatever its length. Ten characters with maxChars 6 keep 3 at
// the start and 2 at the end.
Bytes ShortenInMiddle(std::string_view s, std::size_t maxChars, std::string_view mark) {
  const std::size_t chars = CharCount(s);
  if (chars <= maxChars) return Bytes(s);
  // Without this, maxChars - 1 would wrap around to a huge number.
  if (maxChars == 0) return {};
  const std::size_t tail = (maxChars - 1) / 2;  // the start keeps the odd character
  const std::size_t head = maxChars - 1 - tail;
  Bytes shortened(s.substr(0, CharStart(s, head)));
  shortened.append(mark);
  shortened.append(s.substr(CharStart(s, chars - tail)));
  return shortened;
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool TryStrToInt(std::string_view s, std::int32_t& value) {
  if (s.size() == 1 && s[0] >= '0' && s[0] <= '9') {
    value = s[0] - '0';  // most values a tally reads: a choice marked or not
    return true;
  }
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

  bool hex = false;
  if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i == s.size()) return false;  // no digits

  std::uint64_t magnitude = 0;
  const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
  for (; i < s.size(); ++i) {
    const int digit = hex ? HexDigitValue(s[i]) : (s[i] >= '0' && s[i] <= '9' ? s[i] - '0' : -1);
    if (digit < 0) return false;
    magnitude = magnitude * (hex ? 16 : 10) + static_cast<unsigned>(digit);
    if (magnitude > limit) return false;
  }
  const auto bits = static_cast<std::uint32_t>(negative ? 0u - magnitude : magnitude);
  value = static_cast<std::int32_t>(bits);
  return true;
}

std::int32_t StrToInt(std::string_view s) {
  std::int32_t value = 0;
  if (!TryStrToInt(s, value)) throw ConvertError(s);
  return value;
}

namespace {

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The caller makes sure that `what` fits into `s` from `at`.
bool EqualIgnoreCaseAt(std::string_view s, std::size_t at, std::string_view what) {
  for (std::size_t k = 0; k < what.size(); ++k) {
    if (AsciiUpper(s[at + k]) != AsciiUpper(what[k])) return false;
  }
  return true;
}

}  // namespace

// Moving by whole characters keeps a match from starting at a trail byte: "A" (0x41) is not found
// inside the pair 0x83 0x41. An empty `from` changes nothing.
Bytes ReplaceFirstIgnoreCase(std::string_view s, std::string_view from, std::string_view to) {
  if (!from.empty()) {
    for (std::size_t i = 0; i + from.size() <= s.size(); i = NextCharStart(s, i)) {
      if (EqualIgnoreCaseAt(s, i, from)) {
        Bytes result(s.substr(0, i));
        result.append(to);
        result.append(s.substr(i + from.size()));
        return result;
      }
    }
  }
  return Bytes(s);
}

Bytes IntToStr(std::int64_t value) { return std::to_string(value); }

Bytes StringOfChar(char c, std::size_t count) { return Bytes(count, c); }

}  // namespace base
