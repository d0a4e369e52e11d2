#include "base/cp932.h"

#include <iconv.h>

#include <array>
#include <string>
#include <utility>

#include "base/text.h"
#include "base/utf8.h"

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

  // The character of the pair `lead`, `trail`; U+FFFD where it names none.
  char16_t pair(unsigned lead, unsigned trail) const { return pairs_[PairIndex(lead, trail)]; }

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

// The decoder's table read backwards, made on the first text encoded: for each UTF-16 unit its code, one
// byte (below 0x100) or a pair (lead << 8 | trail); 0 where it has none.
class Cp932Codes {
 public:
  Cp932Codes() {
    codes_.fill(0);
    const Cp932Table& table = Table();
    for (unsigned b = 0; b < 0x100; ++b) {
      if (b < 0x80 || (b >= 0xA1 && b <= 0xDF)) codes_[b < 0x80 ? b : 0xFF61 + (b - 0xA1)] = static_cast<char16_t>(b);
    }
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
      if (!IsLeadByte(static_cast<unsigned char>(lead))) continue;
      for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
        if (!IsTrailByte(static_cast<unsigned char>(trail))) continue;
        const char16_t c = table.pair(lead, trail);
        if (c == kReplacement || (c >= 0xE000 && c <= 0xF8FF)) continue;
        const auto code = static_cast<char16_t>(lead << 8 | trail);
        if (codes_[c] == 0 || Preferred(code, codes_[c])) codes_[c] = code;
      }
    }
    // Unix's Shift_JIS characters where Windows has its own, typed by Japanese input on Linux.
    constexpr std::pair<char16_t, char16_t> kUnixTwins[] = {{0x301C, 0xFF5E}, {0x2016, 0x2225}, {0x2212, 0xFF0D},
                                                            {0x2014, 0x2015}, {0x00A2, 0xFFE0}, {0x00A3, 0xFFE1},
                                                            {0x00AC, 0xFFE2}};
    for (const auto& [unix, windows] : kUnixTwins) {
      if (codes_[unix] == 0) codes_[unix] = codes_[windows];
    }
  }

  char16_t code(char32_t c) const { return c < codes_.size() ? codes_[c] : 0; }

 private:
  // Of two codes for one character, the one Windows writes: the lower, but IBM's extension (FA-FC) before
  // NEC's copy of it (ED-EE).
  static bool Preferred(char16_t code, char16_t other) {
    const auto ibmCopy = [](char16_t c) { return c >= 0xED00 && c < 0xEF00; };
    if (ibmCopy(code) != ibmCopy(other)) return ibmCopy(other);
    return code < other;
  }

  std::array<char16_t, 0x10000> codes_;
};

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

Cp932Encoded Cp932FromUtf8(std::string_view utf8) {
  static const Cp932Codes codes;
  Cp932Encoded out;
  out.bytes.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Decoded c = DecodeUtf8(utf8, at);
    const char16_t code = c.valid() ? codes.code(c.value) : 0;
    if (code == 0 && !(c.valid() && c.value == 0)) {
      out.bytes.clear();
      out.refused = c.valid() ? c.value : U'\uFFFD';
      out.refusedAt = at;
      return out;
    }
    if (code >= 0x100) out.bytes += static_cast<char>(code >> 8);
    out.bytes += static_cast<char>(code & 0xFF);
    at += c.length;
  }
  return out;
}

bool IsWholeCp932(std::string_view bytes) {
  bool whole = true;
  Table().decode(
      bytes, [](unsigned char) {}, [&whole](char16_t c) { whole = whole && c != kReplacement; });
  return whole;
}

}  // namespace base
