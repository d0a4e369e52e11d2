#include "tally/answer_walk.h"

#include <cassert>
#include <string>
#include <utility>

#include "base/text.h"
#include "base/text_lines.h"
#include "survey/survey.h"

namespace tally {

namespace {

using survey::kChoices;
using survey::kQuestions;

// The lines of one file, numbered from 1, taken from `next` as the walk asks for them. The walk is one
// forward pass: it asks only for the line it looked at last or a later one, so that line is all that is
// kept, and a file of millions of short lines needs no memory per line.
template <typename NextLine>
class Lines {
 public:
  explicit Lines(NextLine next) : next_(std::move(next)) {}
  // Whether the file has line `number`.
  bool has(std::size_t number) { return reach(number); }
  // Line `number`; a line beyond the file reads as empty.
  std::string_view line(std::size_t number) { return reach(number) ? current_ : std::string_view(); }
  bool isSection(std::size_t number) { return base::StartsWithTag(line(number), "[Q"); }
  // The first section line from `from` to the last line, or 0 when there is none.
  std::size_t findSection(std::size_t from) {
    for (std::size_t k = from; has(k); ++k) {
      if (isSection(k)) return k;
    }
    return 0;
  }

 private:
  bool reach(std::size_t number) {
    assert(number >= taken_ && "the lines before the current one are gone");
    while (taken_ < number) {
      if (!next_(current_)) return false;
      ++taken_;
    }
    return true;
  }

  NextLine next_;
  std::string_view current_;
  std::size_t taken_ = 0;  // the number of the current line
};

enum class SectionKind { Choice, FreeText, Other };

// What a section line opens, in one pass over its characters: a choice section when it contains "R]" or
// "C]" anywhere, else a free-text section when it contains "T]".
SectionKind KindOf(std::string_view sectionLine) {
  bool freeText = false;
  for (std::size_t i = 0; i + 1 < sectionLine.size(); i = base::NextCharStart(sectionLine, i)) {
    if (sectionLine[i + 1] != ']') continue;
    const char c = sectionLine[i];
    if (c == 'R' || c == 'C') return SectionKind::Choice;
    freeText = freeText || c == 'T';
  }
  return freeText ? SectionKind::FreeText : SectionKind::Other;
}

template <typename NextLine>
void Walk(Lines<NextLine>& file, AnswerVisitor& visitor) {
  const std::string_view computerName = file.line(1);
  const std::string_view name = file.line(2);
  visitor.identity(computerName, name);

  std::size_t section = file.findSection(2);
  for (int q = 1; q <= kQuestions && section != 0; ++q) {
    const SectionKind kind = KindOf(file.line(section));
    std::size_t next = 0;
    if (kind == SectionKind::Choice) {
      std::size_t k = section + 1;
      int taken = 0;
      while (file.has(k) && taken < kChoices && !file.isSection(k) && !base::StartsWithTag(file.line(k), "[END]")) {
        visitor.choiceValue(q, ++taken, file.line(k));
        ++k;
      }
      visitor.choiceSectionEnd(q);
      next = k;
    } else if (kind == SectionKind::FreeText) {
      visitor.freeTextAnswer(q, file.line(section + 1));
      next = section + 1;  // the answer line itself may open the next section
    } else {
      return;  // unrecognised kind: nothing more of this file is taken
    }
    section = file.findSection(next);
  }
}

}  // namespace

void WalkAnswerContents(std::string& contents, AnswerVisitor& visitor) {
  base::TextLineCursor cursor(contents);
  Lines file([&](std::string_view& line) { return cursor.next(line); });
  Walk(file, visitor);
}

}  // namespace tally
