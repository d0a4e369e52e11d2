#include "tally/answer_walk.h"

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/text.h"

namespace tally {

namespace {

constexpr int kQuestions = 10;
constexpr int kChoices = 5;

class Lines {
 public:
  explicit Lines(std::span<const std::string_view> lines) : lines_(lines) {}
  std::size_t last() const { return lines_.size(); }
  // Line `number` counted from 1; a line beyond the file reads as empty.
  std::string_view line(std::size_t number) const {
    return number >= 1 && number <= lines_.size() ? lines_[number - 1] : std::string_view();
  }
  bool isSection(std::size_t number) const { return platform::StartsWithTag(line(number), "[Q"); }
  // The first section line from `from` to the last line, or 0 when there is none.
  std::size_t findSection(std::size_t from) const {
    for (std::size_t k = from; k <= last(); ++k) {
      if (isSection(k)) return k;
    }
    return 0;
  }

 private:
  std::span<const std::string_view> lines_;
};

}  // namespace

void WalkAnswerLines(std::span<const std::string_view> lines, AnswerVisitor& visitor) {
  const Lines file(lines);
  visitor.identity(file.line(1), file.line(2));

  std::size_t section = file.findSection(2);
  for (int q = 1; q <= kQuestions && section != 0; ++q) {
    const std::string_view sectionLine = file.line(section);
    std::size_t next = 0;
    if (platform::ContainsTag(sectionLine, "R]") || platform::ContainsTag(sectionLine, "C]")) {
      std::size_t k = section + 1;
      int taken = 0;
      while (k <= file.last() && taken < kChoices && !file.isSection(k) &&
             !platform::StartsWithTag(file.line(k), "[END]")) {
        visitor.choiceValue(q, ++taken, file.line(k));
        ++k;
      }
      visitor.choiceSectionEnd(q);
      next = k;
    } else if (platform::ContainsTag(sectionLine, "T]")) {
      visitor.freeTextAnswer(q, file.line(section + 1));
      next = section + 1;  // the answer line itself may open the next section
    } else {
      return;  // unrecognised kind: nothing more of this file is taken
    }
    section = file.findSection(next);
  }
}

void WalkAnswerText(std::string_view contents, AnswerVisitor& visitor) {
  std::string bytes(contents);
  std::vector<std::string_view> lines;
  const std::size_t count = platform::SplitTextLinesInPlace(bytes, lines);
  WalkAnswerLines(std::span<const std::string_view>(lines.data(), count), visitor);
}

}  // namespace tally
