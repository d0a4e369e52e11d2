#include "base/encoding_guess.h"

#include <cstddef>

#include "base/text.h"
#include "base/utf8.h"

namespace base {

namespace {

bool Between(unsigned char b, unsigned char low, unsigned char high) { return b >= low && b <= high; }

// Whether the bytes from `at` (a character boundary) on are valid CP932.
bool IsCp932From(std::string_view bytes, std::size_t at) {
  while ((at = AsciiEnd(bytes, at)) < bytes.size()) {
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

bool IsUtf8RatherThanCp932(std::string_view bytes) {
  // Up to the first byte outside ASCII, the bytes are both: the question is decided from there on. Shift_JIS
  // text fails as UTF-8 almost at once, so UTF-8 is asked first.
  const std::size_t first = AsciiEnd(bytes, 0);
  return first < bytes.size() && IsUtf8(bytes.substr(first)) && !IsCp932From(bytes, first);
}

}  // namespace base
