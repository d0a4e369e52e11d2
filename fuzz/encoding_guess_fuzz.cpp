// Fuzzes telling text saved as UTF-8 from Shift_JIS against a plain reference: UTF-8 decoded character by
// character to its code point, CP932 walked a byte at a time, neither passing over ASCII a word at a time.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "base/encoding_guess.h"

namespace {

bool In(unsigned char b, unsigned char low, unsigned char high) { return b >= low && b <= high; }

// The UTF-8 forms by lead byte: its marker bits, the character's length and the least code point that needs
// that length.
struct Form {
  unsigned char mask, marker;
  std::size_t length;
  char32_t least;
};
constexpr Form kForms[] = {{0x80, 0x00, 1, 0}, {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};

// Every character in its shortest form, none a surrogate, none beyond U+10FFFF.
bool ReferenceUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const Form* form = std::find_if(std::begin(kForms), std::end(kForms),
                                    [lead](const Form& f) { return (lead & f.mask) == f.marker; });
    if (form == std::end(kForms) || s.size() - i < form->length) return false;
    char32_t code = lead & ~form->mask & 0xFF;
    for (std::size_t k = 1; k < form->length; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      code = (code << 6) | (b & 0x3F);
    }
    if (code < form->least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += form->length;
  }
  return true;
}

// Single bytes 00-7F and A1-DF; a lead byte 81-9F or E0-FC and a trail byte 40-7E or 80-FC.
bool ReferenceCp932(std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b <= 0x7F || In(b, 0xA1, 0xDF)) continue;
    if (!In(b, 0x81, 0x9F) && !In(b, 0xE0, 0xFC)) return false;
    if (++i == s.size()) return false;
    const auto trail = static_cast<unsigned char>(s[i]);
    if (!In(trail, 0x40, 0x7E) && !In(trail, 0x80, 0xFC)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const bool outsideAscii = std::any_of(data, data + size, [](std::uint8_t b) { return b >= 0x80; });
  const bool expected = outsideAscii && ReferenceUtf8(bytes) && !ReferenceCp932(bytes);
  if (base::IsUtf8RatherThanCp932(bytes) != expected) std::abort();
  return 0;
}
