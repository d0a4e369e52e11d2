#include "base/file_name_text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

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

// Bytes of the CP932 character that starts at `at` when it is none that CP932 defines: a lead byte and a
// trail byte as one character, any other byte alone.
std::size_t Cp932CharacterBytes(std::string_view text, std::size_t at) {
  const auto trail = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
  const bool pair = IsLeadByte(static_cast<unsigned char>(text[at])) &&
                    ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFC));
  return pair ? 2 : 1;
}

// The converter from CP932 to UTF-8, opened once per thread: a script's output converts a text per answer.
iconv_t Cp932ToUtf8() {
  struct Converter {
    iconv_t cd = ::iconv_open("UTF-8", "CP932");
    ~Converter() {
      if (cd != reinterpret_cast<iconv_t>(-1)) ::iconv_close(cd);
    }
  };
  thread_local const Converter converter;
  return converter.cd;
}

}  // namespace

Bytes Utf8FromCp932(std::string_view cp932) {
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
  // ASCII reads the same in both, and most answers (the values) are ASCII.
  if (std::all_of(cp932.begin(), cp932.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return Bytes(cp932);
  }
  Bytes out;
  out.reserve(cp932.size() + cp932.size() / 2);
  const iconv_t cd = Cp932ToUtf8();
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    for (const char c : cp932) out += static_cast<unsigned char>(c) < 0x80 ? std::string_view(&c, 1) : kReplacement;
    return out;
  }
  char* in = const_cast<char*>(cp932.data());
  std::size_t inLeft = cp932.size();
  while (inLeft > 0) {
    char decoded[4096];
    char* to = decoded;
    std::size_t toLeft = sizeof decoded;
    const bool done = ::iconv(cd, &in, &inLeft, &to, &toLeft) != static_cast<std::size_t>(-1);
    out.append(decoded, static_cast<std::size_t>(to - decoded));
    if (done) break;
    if (errno == E2BIG) continue;
    // No character: one replacement for it, and on with the next.
    const std::size_t skip = Cp932CharacterBytes(cp932, cp932.size() - inLeft);
    in += skip;
    inLeft -= skip;
    out += kReplacement;
  }
  return out;
}

bool IsCp932Name(const DiskName& name) { return !DecodesAs(name.bytes(), "UTF-8") && DecodesAs(name.bytes(), "CP932"); }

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
