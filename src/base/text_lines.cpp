#include "base/text_lines.h"

namespace base {

bool TextLineCursor::next(std::string_view& line) {
  constexpr char kCtrlZ = 26;
  char* const p = p_;
  char* const end = end_;
  if (p == end || *p == kCtrlZ) {
    p_ = end;  // a Ctrl-Z at the start of a line ends the text
    return false;
  }
  char* q = p;
  while (q < end && *q != '\n' && *q != '\r' && *q != kCtrlZ) ++q;
  char* lineEnd = q;
  if (q == end || *q == '\n') {
    p_ = q == end ? end : q + 1;
  } else if (*q == '\r' && q + 1 < end && q[1] == '\n') {
    p_ = q + 2;
  } else {
    // The rare rest: lone CRs are dropped, and a Ctrl-Z ends the line's text (skipped up to the LF). The
    // line only shrinks, so it is closed up where it stands.
    char* out = q;
    while (q < end && *q != '\n') {
      if (*q == kCtrlZ) {
        while (q < end && *q != '\n') ++q;
        break;
      }
      if (*q != '\r') *out++ = *q;
      ++q;
    }
    lineEnd = out;
    p_ = q == end ? end : q + 1;
  }
  line = std::string_view(p, static_cast<std::size_t>(lineEnd - p));
  return true;
}

std::size_t SplitTextLinesInPlace(std::string& contents, std::vector<std::string_view>& lines) {
  TextLineCursor cursor(contents);
  std::size_t count = 0;
  std::string_view line;
  while (cursor.next(line)) {
    if (count == lines.size()) lines.emplace_back();
    lines[count++] = line;
  }
  return count;
}

}  // namespace base
