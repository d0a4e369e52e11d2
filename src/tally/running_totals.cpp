/*
 * Writes each reported answer into the newest respondent row and adds choice values to running
 * sums, which reach a question's outcome only when its section ends. startRow must come before a
 * file's reports, because they go to the row and picks entry it appends.
 */
#include "tally/running_totals.h"

#include "base/numbered.h"
#include "base/text.h"

namespace tally {

void RunningTotals::startRow() {
  rows_.addRow();
  picks_.emplace_back();
}

void RunningTotals::identity(std::string_view computerName, std::string_view name) {
  rows_.set(kComputerNameCell, computerName);
  rows_.set(kNameCell, name);
}

// Any nonzero value marks the choice as picked, a negative one too: choice 3 sets bit 1U << 2,
// which is 4.
void RunningTotals::choiceValue(int question, int choice, std::string_view text) {
  rows_.set(RespondentCell(question, choice), text);
  const std::int32_t value = base::StrToInt(text);
  base::Numbered(running(question), choice) += value;
  if (value != 0) base::Numbered(picks_.back().questions, question) |= ChoiceBits(1U << (choice - 1));
}

void RunningTotals::choiceSectionEnd(int question) {
  QuestionOutcome& shown = outcome(question);
  shown.counted = true;
  shown.totals = running(question);
}

// Keeps the current row's index, not the text; answers() reads the cell back through it.
void RunningTotals::freeTextAnswer(int question, std::string_view text) {
  rows_.set(RespondentCell(question, 1), text);
  if (!text.empty()) outcome(question).answerRows.push_back(rows_.rowCount() - 1);
}

base::TextList RunningTotals::answers(int question) {
  const int cell = RespondentCell(question, 1);
  const base::TextList::Holder holder = rows_.holder();
  base::TextList list;
  for (const std::size_t row : outcome(question).answerRows) list.push_back(rows_.get(row, cell), holder);
  return list;
}

}  // namespace tally
