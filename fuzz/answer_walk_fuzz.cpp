// Fuzzes the answer-file reader and walk: any bytes as an answer file, read from disk by the tally's
// reader and walked. Checks the lines against a plain reading of the line rules, and the walk's reports
// against what a walk may report: identity first, questions 1, 2, ... in order and at most 10, at most 5
// values per choice section numbered from 1, and every reported text one of the file's lines (or empty
// for a line the file lacks), never earlier in the file than the report before it.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/files.h"
#include "base/text_lines.h"
#include "tally/answer_walk.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// A line as the rules give it, and where it starts in the file.
struct Line {
  std::size_t start;
  std::string text;
};

// The line rules, one byte at a time.
std::vector<Line> ReferenceLines(std::string_view data) {
  std::vector<Line> lines;
  Line line{0, {}};
  bool atLineStart = true;
  bool skipping = false;  // after a Ctrl-Z inside a line, up to its LF
  for (std::size_t i = 0; i < data.size(); ++i) {
    const char c = data[i];
    if (atLineStart && c == 26) return lines;
    atLineStart = false;
    if (c == '\n') {
      lines.push_back(line);
      line = Line{i + 1, {}};
      atLineStart = true;
      skipping = false;
    } else if (skipping || c == '\r') {
      continue;
    } else if (c == 26) {
      skipping = true;
    } else {
      line.text += c;
    }
  }
  if (!atLineStart) lines.push_back(line);
  return lines;
}

// Checks the reports of a walk over `contents` (rewritten in place by the walk) against the file's lines.
class CheckingVisitor final : public tally::AnswerVisitor {
 public:
  CheckingVisitor(const std::string& contents, const std::vector<Line>& lines) : contents_(contents), lines_(lines) {}

  void identity(std::string_view computerName, std::string_view name) override {
    Check(!identified_);
    identified_ = true;
    Check(isLine(computerName, 1) && isLine(name, 2));
  }

  void choiceValue(int question, int choice, std::string_view text) override {
    Check(identified_ && !inChoice_ ? question == question_ + 1 : inChoice_ && question == question_);
    Check(question <= 10);
    inChoice_ = true;
    question_ = question;
    Check(choice == ++values_ && choice <= 5);
    const std::size_t number = lineNumber(text, lastLine_ + 1);
    // Values are consecutive lines, the first right after the section line.
    if (choice > 1) Check(number == lastLine_ + 1);
    Check(!text.starts_with("[Q") && !text.starts_with("[END]"));
    if (choice == 1) Check(number >= 3 && lines_[number - 2].text.starts_with("[Q"));
    lastLine_ = number;
  }

  void choiceSectionEnd(int question) override {
    Check(identified_);
    Check(inChoice_ ? question == question_ : question == question_ + 1);
    // Fewer than five values only where the file ends or a section or "[END]" line follows them.
    if (inChoice_ && values_ < 5 && lastLine_ < lines_.size()) {
      const std::string& after = lines_[lastLine_].text;
      Check(after.starts_with("[Q") || after.starts_with("[END]"));
    }
    Check(question <= 10);
    question_ = question;
    inChoice_ = false;
    values_ = 0;
  }

  void freeTextAnswer(int question, std::string_view text) override {
    Check(identified_ && !inChoice_ && question == question_ + 1 && question <= 10);
    question_ = question;
    // The answer is the line after its section line; it may itself open the next section.
    const std::size_t number = lineNumber(text, lastLine_ + 1);
    if (number <= lines_.size()) Check(number >= 3 && lines_[number - 2].text.starts_with("[Q"));
    lastLine_ = number;
  }

  void finish() const { Check(identified_ && !inChoice_); }

 private:
  // Whether `text` is line `number` (from 1): its bytes where the line starts, or, for a line the file
  // lacks, an empty default view.
  bool isLine(std::string_view text, std::size_t number) const {
    if (number > lines_.size()) return text.data() == nullptr && text.empty();
    const Line& line = lines_[number - 1];
    return text.data() == contents_.data() + line.start && text == line.text;
  }

  // The number of the line that `text` is, at least `atLeast`; past the last line for a line the file
  // lacks. Anything else is not a line of this file, or one before the last report's.
  std::size_t lineNumber(std::string_view text, std::size_t atLeast) const {
    if (text.data() == nullptr) {
      Check(text.empty() && atLeast <= lines_.size() + 1);
      return lines_.size() + 1;
    }
    for (std::size_t k = atLeast; k <= lines_.size(); ++k) {
      if (isLine(text, k)) return k;
    }
    std::abort();
  }

  const std::string& contents_;
  const std::vector<Line>& lines_;
  bool identified_ = false;
  bool inChoice_ = false;
  int question_ = 0;
  int values_ = 0;
  std::size_t lastLine_ = 0;
};

// A file of this process's own in a folder in memory.
const base::Bytes& ScratchFile() {
  static const base::Bytes path = [] {
    const char* shm = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return base::Bytes(shm) + "/torivo-walk-fuzz-" + std::to_string(::getpid()) + ".ans";
  }();
  return path;
}

void WriteScratch(std::string_view bytes) {
  std::FILE* file = std::fopen(ScratchFile().c_str(), "wb");
  Check(file != nullptr);
  Check(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size());
  Check(std::fclose(file) == 0);
}

void ReadAndWalk(std::string& buffer, std::string_view bytes) {
  const std::vector<Line> expected = ReferenceLines(bytes);

  // All lines at once, as the survey definition is read.
  std::string copy(bytes);
  std::vector<std::string_view> lines;
  Check(base::SplitTextLinesInPlace(copy, lines) == expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    Check(lines[k].data() == copy.data() + expected[k].start && lines[k] == expected[k].text);
  }

  // Read from disk into a buffer used before and walked, as the tally's reading threads and walk do.
  WriteScratch(bytes);
  base::ReadWholeFile(ScratchFile(), buffer, base::Links::Refuse);
  std::string& contents = buffer;
  Check(contents == bytes);
  CheckingVisitor visitor(contents, expected);
  tally::WalkAnswerContents(contents, visitor);
  visitor.finish();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // A buffer is reused from file to file: a shorter second file must see only its own lines.
  std::string buffer;
  ReadAndWalk(buffer, bytes);
  ReadAndWalk(buffer, bytes.substr(0, size / 2));
  ::unlink(ScratchFile().c_str());
  return 0;
}
