#include "base/encoding_guess.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/text.h"

namespace base {

namespace {

bool Between(unsigned char b, unsigned char low, unsigned char high) { return b >= low && b <= high; }

// The first byte at or after `at` that is not ASCII, or the size when there is none: a word at a time.
std::size_t SkipAscii(std::string_view bytes, std::size_t at) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  while (at + sizeof(std::uint64_t) <= bytes.size()) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    if ((word & kHighBits) != 0) break;
    at += sizeof word;
  }
  while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) < 0x80) ++at;
  return at;
}

// Whether the bytes from `at` on are valid UTF-8.
bool IsUtf8From(std::string_view bytes, std::size_t at) {
  while ((at = SkipAscii(bytes, at)) < bytes.size()) {
    const std::size_t length = Utf8CharacterAt(bytes, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

// Whether the bytes from `at` (a character boundary) on are valid CP932.
bool IsCp932From(std::string_view bytes, std::size_t at) {
  while ((at = SkipAscii(bytes, at)) < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[at]);
    if (Between(b, 0xA1, 0xDF)) {
      ++at;  // a half-width katakana
      continue;
    }
    if (!IsLeadByte(b)) return false;
    if (at + 1 == bytes.size()) return false;  // a lead byte without its trail
    if (!IsTrailByte(static_cast<unsigned char>(bytes[at + 1]))) return false;
    at += 2;
  }
  return true;
}

}  // namespace

std::size_t Utf8CharacterAt(std::string_view bytes, std::size_t at) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[at + k]); };
  const auto continuation = [&](std::size_t k) { return Between(byte(k), 0x80, 0xBF); };
  const std::size_t left = bytes.size() - at;
  const unsigned char lead = byte(0);
  if (Between(lead, 0xC2, 0xDF)) return left >= 2 && continuation(1) ? 2 : 0;
  if (Between(lead, 0xE0, 0xEF)) {
    if (left < 3) return 0;
    // E0 would be an overlong form below A0; ED a surrogate from A0 on.
    const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
    return Between(byte(1), low, high) && continuation(2) ? 3 : 0;
  }
  if (Between(lead, 0xF0, 0xF4)) {
    if (left < 4) return 0;
    // F0 would be an overlong form below 90; F4 beyond U+10FFFF from 90 on.
    const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
    return Between(byte(1), low, high) && continuation(2) && continuation(3) ? 4 : 0;
  }
  return 0;  // a continuation byte, C0, C1 or F5 to FF
}

bool IsUtf8RatherThanCp932(std::string_view bytes) {
  // Up to the first byte outside ASCII, the bytes are both: the question is decided from there on. Shift_JIS
  // text fails as UTF-8 almost at once, so UTF-8 is asked first.
  const std::size_t first = SkipAscii(bytes, 0);
  return first < bytes.size() && IsUtf8From(bytes, first) && !IsCp932From(bytes, first);
}

}  // namespace base
