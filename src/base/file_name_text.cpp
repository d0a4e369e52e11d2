#include "base/file_name_text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "base/cp932.h"
#include "base/text.h"
#include "base/utf8.h"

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

}  // namespace

bool IsCp932Name(const DiskName& name) { return !IsUtf8(name.bytes()) && IsWholeCp932(name.bytes()); }

Bytes Utf8FromFileName(std::string_view path) {
  Bytes out;
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (IsCp932Name(DiskName(std::string(part)))) {
      AppendUtf8FromCp932(out, part);
    } else {
      for (std::size_t at = 0; at < part.size();) {
        const std::size_t length = Utf8CharacterAt(part, at);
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
