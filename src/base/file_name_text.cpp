#include "base/file_name_text.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string>

#include "base/encoding_guess.h"
#include "base/text.h"

namespace base {

namespace {

// Bytes of the UTF-8 character that starts at `at` as far as they are present: its lead byte and the
// continuation bytes that follow (at least 1).
std::size_t Utf8CharacterBytes(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  std::size_t n = 1;
  while (n < length && at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80) ++n;
  return n;
}

// Whether the bytes are whole characters of `encoding`, each one the encoding defines.
bool DecodesAs(std::string_view text, const char* encoding) {
  const iconv_t cd = ::iconv_open("UTF-32LE", encoding);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  bool whole = true;
  while (inLeft > 0 && whole) {
    char decoded[1024];
    char* to = decoded;
    std::size_t toLeft = sizeof decoded;
    whole = ::iconv(cd, &in, &inLeft, &to, &toLeft) != static_cast<std::size_t>(-1) || errno == E2BIG;
  }
  ::iconv_close(cd);
  return whole;
}

constexpr char32_t kReplacement = 0xFFFD;

// CP932 decoded through a table made once from the system's converter: a script's output decodes a text
// per answer, which the converter, called for each, would make the larger part of its work. A byte or a
// pair that names no character is U+FFFD.
class Cp932Table {
 public:
  Cp932Table() {
    singles_.fill(kReplacement);
    pairs_.fill(kReplacement);
    const iconv_t cd = ::iconv_open("UTF-32LE", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
      for (unsigned b = 0; b < 0x80; ++b) singles_[b] = b;
      return;
    }
    for (unsigned b = 0; b < 0x100; ++b) {
      if (!IsLeadByte(static_cast<unsigned char>(b))) singles_[b] = Decode(cd, {static_cast<char>(b)});
    }
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
      if (!IsLeadByte(static_cast<unsigned char>(lead))) continue;
      for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
        if (!IsTrailByte(static_cast<unsigned char>(trail))) continue;
        pairs_[PairIndex(lead, trail)] = Decode(cd, {static_cast<char>(lead), static_cast<char>(trail)});
      }
    }
    ::iconv_close(cd);
  }

  // Appends the text as UTF-8.
  void append(Bytes& out, std::string_view cp932) const {
    for (std::size_t at = 0; at < cp932.size();) {
      const auto b = static_cast<unsigned char>(cp932[at]);
      if (b < 0x80 && singles_[b] == b) {
        out += static_cast<char>(b);
        ++at;
        continue;
      }
      char32_t c = singles_[b];
      if (IsLeadByte(b) && at + 1 < cp932.size() && IsTrailByte(static_cast<unsigned char>(cp932[at + 1]))) {
        c = pairs_[PairIndex(b, static_cast<unsigned char>(cp932[at + 1]))];
        ++at;
      }
      ++at;
      AppendUtf8(out, c);
    }
  }

 private:
  // Lead bytes 0x81-0x9F and 0xE0-0xFC, in order, each with room for every second byte.
  static std::size_t PairIndex(unsigned lead, unsigned trail) {
    return ((lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + 0x1F) << 8) | trail;
  }

  static char32_t Decode(iconv_t cd, std::string bytes) {
    char* in = bytes.data();
    std::size_t inLeft = bytes.size();
    unsigned char decoded[8];
    char* to = reinterpret_cast<char*>(decoded);
    std::size_t toLeft = sizeof decoded;
    ::iconv(cd, nullptr, nullptr, nullptr, nullptr);  // a failed call leaves no state behind
    if (::iconv(cd, &in, &inLeft, &to, &toLeft) == static_cast<std::size_t>(-1) || inLeft != 0 ||
        sizeof decoded - toLeft != 4) {
      return kReplacement;
    }
    return static_cast<char32_t>(decoded[0] | decoded[1] << 8 | decoded[2] << 16 | decoded[3] << 24);
  }

  static void AppendUtf8(Bytes& out, char32_t c) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | c >> 12);
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | c >> 18);
      out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }

  std::array<char32_t, 0x100> singles_;
  std::array<char32_t, 0x3C00> pairs_;  // 60 lead bytes of 256 places each
};

}  // namespace

void AppendUtf8FromCp932(Bytes& out, std::string_view cp932) {
  static const Cp932Table table;
  table.append(out, cp932);
}

Bytes Utf8FromCp932(std::string_view cp932) {
  Bytes out;
  out.reserve(cp932.size() + cp932.size() / 2);
  AppendUtf8FromCp932(out, cp932);
  return out;
}

bool IsCp932Name(const DiskName& name) { return !DecodesAs(name.bytes(), "UTF-8") && DecodesAs(name.bytes(), "CP932"); }

Bytes Utf8FromFileName(std::string_view path) {
  Bytes out;
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (IsCp932Name(DiskName(std::string(part)))) {
      AppendUtf8FromCp932(out, part);
    } else {
      for (std::size_t at = 0; at < part.size();) {
        const std::size_t length = static_cast<unsigned char>(part[at]) < 0x80 ? 1 : Utf8CharacterAt(part, at);
        if (length == 0) {
          out += "\xEF\xBF\xBD";  // U+FFFD
          ++at;
        } else {
          out.append(part.substr(at, length));
          at += length;
        }
      }
    }
    if (end < path.size()) out += '/';
    start = end + 1;
  }
  return out;
}

Bytes FileNameForWindow(const DiskName& diskName) {
  if (IsCp932Name(diskName)) return diskName.bytes();
  const std::string_view name = diskName.bytes();
  const iconv_t cd = ::iconv_open("CP932", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return Bytes(name);
  Bytes out(name.size() + 4, '\0');  // CP932 never takes more bytes than UTF-8
  char* in = const_cast<char*>(name.data());
  std::size_t inLeft = name.size();
  char* to = out.data();
  std::size_t toLeft = out.size();
  while (inLeft > 0) {
    if (::iconv(cd, &in, &inLeft, &to, &toLeft) != static_cast<std::size_t>(-1)) break;
    if (errno != EILSEQ && errno != EINVAL) break;
    // Not convertible: one "?" for the character, and on with the next.
    const std::size_t skip = Utf8CharacterBytes(std::string_view(in, inLeft), 0);
    in += skip;
    inLeft -= skip;
    *to++ = '?';
    --toLeft;
  }
  ::iconv_close(cd);
  out.resize(out.size() - toLeft);
  return out;
}

}  // namespace base
