// Fuzzes CP932 into Unicode: the UTF-8 is valid, ASCII stays itself, decoding character by character gives
// what decoding the whole gives, the UTF-16 form holds the same characters one unit each, and a text is whole
// CP932 exactly when nothing in it became U+FFFD.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp932.h"

namespace {

bool In(unsigned char b, unsigned char low, unsigned char high) { return b >= low && b <= high; }

// Where each character starts: a lead byte 81-9F or E0-FC and a trail byte 40-7E or 80-FC are one, any
// other byte is one on its own.
std::vector<std::size_t> CharacterStarts(std::string_view s) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < s.size(); ++i) {
    starts.push_back(i);
    const auto b = static_cast<unsigned char>(s[i]);
    if ((In(b, 0x81, 0x9F) || In(b, 0xE0, 0xFC)) && i + 1 < s.size()) {
      const auto trail = static_cast<unsigned char>(s[i + 1]);
      if (In(trail, 0x40, 0x7E) || In(trail, 0x80, 0xFC)) ++i;
    }
  }
  return starts;
}

// Code points of UTF-8 in its shortest forms, none a surrogate; false where the bytes are not that.
bool DecodeUtf8(std::string_view s, std::u32string& out) {
  for (std::size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const std::size_t length = lead < 0x80 ? 1 : In(lead, 0xC2, 0xDF) ? 2 : In(lead, 0xE0, 0xEF) ? 3 : 0;
    if (length == 0 || s.size() - i < length) return false;  // CP932 needs nothing beyond the Basic Plane
    char32_t code = length == 1 ? lead : lead & (length == 2 ? 0x1F : 0x0F);
    for (std::size_t k = 1; k < length; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      code = code << 6 | (b & 0x3F);
    }
    if ((length == 3 && code < 0x800) || (code >= 0xD800 && code <= 0xDFFF)) return false;
    out += code;
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view cp932(reinterpret_cast<const char*>(data), size);
  const std::string whole = base::Utf8FromCp932(cp932);
  std::u32string codes;
  if (!DecodeUtf8(whole, codes)) std::abort();

  const std::vector<std::size_t> starts = CharacterStarts(cp932);
  if (codes.size() != starts.size()) std::abort();
  std::string pieces;
  for (std::size_t k = 0; k < starts.size(); ++k) {
    const std::size_t end = k + 1 < starts.size() ? starts[k + 1] : cp932.size();
    const std::string_view character = cp932.substr(starts[k], end - starts[k]);
    const auto first = static_cast<unsigned char>(character[0]);
    if (first < 0x80 && codes[k] != first) std::abort();
    base::AppendUtf8FromCp932(pieces, character);
  }
  if (pieces != whole) std::abort();

  std::u16string units(cp932.size(), u'\0');
  units.resize(base::Utf16FromCp932(cp932, units.data()));
  if (units.size() != codes.size()) std::abort();
  bool replaced = false;
  for (std::size_t k = 0; k < units.size(); ++k) {
    if (units[k] != codes[k]) std::abort();
    replaced = replaced || codes[k] == 0xFFFD;
  }
  if (base::IsWholeCp932(cp932) == replaced) std::abort();
  return 0;
}
