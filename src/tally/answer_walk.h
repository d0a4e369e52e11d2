#pragma once
// Walking one answer file. Line 1 is the computer name, line 2 the respondent's name. From line 2 on, a
// line that begins with "[Q" opens the next question section; sections feed questions 1 to 10 by their
// position alone. A section line containing "R]" or "C]" opens a choice section: the lines after it, at
// most five and up to the next "[Q" or "[END]" line, are the values of choices 1 to 5. Otherwise one
// containing "T]" opens a free-text section whose next line is the answer. Any other section line ends
// the walk of the file. Tags are found by characters, never inside a double-byte character.
#include <string>
#include <string_view>

namespace tally {

// What the walk reports, in file order. Each report is handled before the walk goes on.
class AnswerVisitor {
 public:
  virtual ~AnswerVisitor() = default;
  virtual void identity(std::string_view computerName, std::string_view name) = 0;
  // The text of the value line for choice `choice` (1..5) of question `question` (1..10), unchanged.
  virtual void choiceValue(int question, int choice, std::string_view text) = 0;
  // The end of a choice section, also of one without value lines.
  virtual void choiceSectionEnd(int question) = 0;
  virtual void freeTextAnswer(int question, std::string_view text) = 0;
};

// Walks a whole file's bytes, splitting its lines in place as the walk goes (see base::TextLineCursor):
// the walk is one forward pass, so memory does not grow with the number of lines. The reported texts view
// `contents`, which is left rewritten; walk it once.
void WalkAnswerContents(std::string& contents, AnswerVisitor& visitor);

}  // namespace tally
