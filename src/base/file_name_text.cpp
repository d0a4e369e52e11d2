/*
 * Converts disk names in two directions: to CP932 for windows and to UTF-8 for Unicode output.
 * Both first test for whole CP932 names, because those bytes need different handling from UTF-8
 * with stray bytes. Neither raises an error for unconvertible input; a replacement mark takes its
 * place.
 */
#include "base/file_name_text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "base/cp932.h"
#include "base/text.h"
#include "base/utf8.h"

namespace base {

bool IsCp932Name(const DiskName& name) { return !IsUtf8(name.bytes()) && IsWholeCp932(name.bytes()); }

Bytes Utf8FromFileName(std::string_view path) {
  Bytes out;
  // With "a/" the last round starts at 2, equal to the size, and handles an empty part; the slash
  // was already added, so it survives.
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
  // iconv advances the pointers and counts itself, so after a failure the loop resumes exactly
  // where conversion stopped.
  while (inLeft > 0) {
    if (::iconv(cd, &in, &inLeft, &to, &toLeft) != static_cast<std::size_t>(-1)) break;
    if (errno != EILSEQ && errno != EINVAL) break;
    // Not convertible: one "?" for a character CP932 lacks, or for a byte that is no part of a character.
    const std::size_t skip = NextUtf8Boundary(std::string_view(in, inLeft), 0);
    in += skip;
    inLeft -= skip;
    *to++ = '?';
    --toLeft;
  }
  ::iconv_close(cd);
  // The unused tail is cut: a 3-byte name gets 7 bytes, and if 5 stay free, 2 remain.
  out.resize(out.size() - toLeft);
  return out;
}

}  // namespace base
