#include "cli/utf8_pieces.h"

#include <string>

#include "base/cp932.h"
#include "base/text.h"

namespace cli {

void ForEachUtf8Piece(std::string_view cp932, const std::function<void(std::string_view utf8)>& take) {
  thread_local std::string utf8;  // reused: a run converts a text per answer
  for (std::size_t at = 0; at < cp932.size();) {
    std::size_t end = cp932.size();
    if (end - at > kUtf8PieceBytes) {
      // A CP932 text cannot be cut from its end: its characters are stepped over from the piece's start.
      end = at;
      while (end < cp932.size() && end - at < kUtf8PieceBytes - 1) end = base::NextCharStart(cp932, end);
    }
    utf8.clear();
    base::AppendUtf8FromCp932(utf8, cp932.substr(at, end - at));
    take(utf8);
    at = end;
  }
}

}  // namespace cli
