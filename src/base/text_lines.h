#pragma once
// The line rules of the survey definition and the answer files: a line ends at LF; a CR right before the
// LF is not part of it; a CR not followed by LF is dropped and does not end the line; Ctrl-Z at the start
// of a line ends the file, inside a line it ends that line's text (the rest up to the LF is skipped); the
// last line needs no line end, and a line end at the very end adds no empty line.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// Takes the lines of file contents one at a time under these rules, in place, without a copy per line:
// `contents` is rewritten as the cursor goes so that each line is a run of its bytes, and each line handed
// out views that run (valid while `contents` lives unchanged). Nothing is kept of the lines handed out, so
// a text of millions of lines costs no memory per line.
class TextLineCursor {
 public:
  explicit TextLineCursor(std::string& contents) : p_(contents.data()), end_(p_ + contents.size()) {}
  // The next line; false when the text has no more.
  bool next(std::string_view& line);

 private:
  char* p_;
  char* end_;
};

// All lines at once, in place: lines[0..n-1] view the runs of `contents` (see TextLineCursor); entries
// from n on are left as they were. Returns n.
std::size_t SplitTextLinesInPlace(std::string& contents, std::vector<std::string_view>& lines);

}  // namespace base
