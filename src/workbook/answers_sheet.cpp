// The sheet "自由記述": each free-text question's answers, equal ones counted together (most frequent
// first) beside the whole list in file order.
#include <algorithm>
#include <vector>

#include "base/cp932.h"
#include "tally/answer_counts.h"
#include "tally/figures.h"
#include "workbook/sheets.h"
#include "workbook/workbook_texts.h"

namespace workbook {

namespace {

using Style = Sheet::Style;
using base::Utf8FromCp932;

constexpr std::uint16_t kCountedColumn = 0;
constexpr std::uint16_t kCountColumn = 1;
constexpr std::uint16_t kListColumn = 3;  // one column left free between the two

}  // namespace

void WriteAnswersSheet(XlsxDocument& document, const tally::TallySummary& summary) {
  Sheet sheet = document.addSheet(Utf8FromCp932(texts::kAnswersSheetName));
  std::uint32_t row = 0;
  for (const tally::QuestionSummary& question : summary.questions) {
    if (question.kind != survey::QuestionKind::FreeText) continue;
    if (row + 2 > Sheet::kLastRow) break;
    sheet.text(row, kCountedColumn, Utf8FromCp932(tally::QuestionNumberText(question.number)), Style::Bold);
    sheet.text(row, kCountColumn, Utf8FromCp932(question.wording), Style::Bold, false);
    ++row;
    sheet.text(row, kCountedColumn, Utf8FromCp932(texts::kAnswerHeader), Style::Bold);
    sheet.text(row, kCountColumn, Utf8FromCp932(texts::kCountHeader), Style::Bold);
    sheet.text(row, kListColumn, Utf8FromCp932(texts::kAnswerListHeader), Style::Bold);
    ++row;
    const std::vector<tally::AnswerCount> counted = tally::CountAnswers(question.answers);
    const std::size_t lines = std::max(counted.size(), question.answers.size());
    // Rows in order, so each row takes the counted answer and the listed one of its place.
    for (std::size_t i = 0; i < lines && row <= Sheet::kLastRow; ++i, ++row) {
      if (i < counted.size()) {
        sheet.text(row, kCountedColumn, Utf8FromCp932(counted[i].text));
        sheet.number(row, kCountColumn, static_cast<double>(counted[i].count));
      }
      if (i < question.answers.size()) sheet.text(row, kListColumn, Utf8FromCp932(question.answers[i]));
    }
    ++row;  // a free row between questions
  }
  sheet.fitColumns();
}

}  // namespace workbook
