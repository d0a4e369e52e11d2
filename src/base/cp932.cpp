#include "base/cp932.h"

#include <iconv.h>

#include <array>
#include <string>

#include "base/text.h"

namespace base {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// A table made once: the texts are decoded per label painted and per answer printed, which a converter,
// called for each, would make the larger part of the work. The single bytes are the code page's own shape;
// the pairs come from glibc's "CP932", which is Microsoft's table of code page 932 (NEC and IBM extensions,
// ＼ ～ ∥ － ￠ ￡ ￢ as Windows has them, the user-defined area as private use).
class Cp932Table {
 public:
  Cp932Table() {
    for (unsigned b = 0; b < 0x100; ++b) {
      singles_[b] = b < 0x80                 ? static_cast<char16_t>(b)
                    : b >= 0xA1 && b <= 0xDF ? static_cast<char16_t>(0xFF61 + (b - 0xA1))
                                             : kReplacement;
    }
    pairs_.fill(kReplacement);
    const iconv_t cd = ::iconv_open("UTF-32LE", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) return;
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
      if (!IsLeadByte(static_cast<unsigned char>(lead))) continue;
      for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
        if (!IsTrailByte(static_cast<unsigned char>(trail))) continue;
        pairs_[PairIndex(lead, trail)] = Decode(cd, {static_cast<char>(lead), static_cast<char>(trail)});
      }
    }
    ::iconv_close(cd);
  }

  // Hands each character's UTF-16 unit to `emit`; `ascii` takes a byte below 0x80, which is itself.
  template <typename Ascii, typename Emit>
  void decode(std::string_view cp932, Ascii ascii, Emit emit) const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(cp932.data());
    const std::size_t size = cp932.size();
    for (std::size_t at = 0; at < size;) {
      const unsigned char b = bytes[at++];
      if (b < 0x80) {
        ascii(b);
      } else if (IsLeadByte(b) && at < size && IsTrailByte(bytes[at])) {
        emit(pairs_[PairIndex(b, bytes[at++])]);
      } else {
        emit(singles_[b]);
      }
    }
  }

 private:
  // Lead bytes 0x81-0x9F and 0xE0-0xFC, in order, each with room for every second byte.
  static std::size_t PairIndex(unsigned lead, unsigned trail) {
    return ((lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + 0x1F) << 8) | trail;
  }

  static char16_t Decode(iconv_t cd, std::string bytes) {
    char* in = bytes.data();
    std::size_t inLeft = bytes.size();
    unsigned char decoded[8];
    char* to = reinterpret_cast<char*>(decoded);
    std::size_t toLeft = sizeof decoded;
    ::iconv(cd, nullptr, nullptr, nullptr, nullptr);  // a failed call leaves no state behind
    if (::iconv(cd, &in, &inLeft, &to, &toLeft) == static_cast<std::size_t>(-1) || inLeft != 0 ||
        sizeof decoded - toLeft != 4 || decoded[2] != 0 || decoded[3] != 0) {
      return kReplacement;
    }
    return static_cast<char16_t>(decoded[0] | decoded[1] << 8);
  }

  std::array<char16_t, 0x100> singles_;
  std::array<char16_t, 0x3C00> pairs_;  // 60 lead bytes of 256 places each
};

const Cp932Table& Table() {
  static const Cp932Table table;
  return table;
}

void AppendUtf8(Bytes& out, char16_t c) {
  if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

void AppendUtf8FromCp932(Bytes& out, std::string_view cp932) {
  Table().decode(
      cp932, [&out](unsigned char b) { out += static_cast<char>(b); }, [&out](char16_t c) { AppendUtf8(out, c); });
}

Bytes Utf8FromCp932(std::string_view cp932) {
  Bytes out;
  out.reserve(cp932.size() + cp932.size() / 2);
  AppendUtf8FromCp932(out, cp932);
  return out;
}

std::size_t Utf16FromCp932(std::string_view cp932, char16_t* out) {
  char16_t* to = out;
  Table().decode(
      cp932, [&to](unsigned char b) { *to++ = b; }, [&to](char16_t c) { *to++ = c; });
  return static_cast<std::size_t>(to - out);
}

bool IsWholeCp932(std::string_view bytes) {
  bool whole = true;
  Table().decode(
      bytes, [](unsigned char) {}, [&whole](char16_t c) { whole = whole && c != kReplacement; });
  return whole;
}

}  // namespace base
