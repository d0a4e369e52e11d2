// The sheet "自由記述": each free-text question's answers, equal ones counted together (most frequent
// first) beside the whole list in file order, on further sheets where they run past a sheet's rows.
#include <algorithm>
#include <vector>

#include "base/cp932.h"
#include "tally/answer_counts.h"
#include "tally/figures.h"
#include "workbook/continued_sheets.h"
#include "workbook/sheets.h"
#include "workbook/workbook_texts.h"

namespace workbook {

namespace {

using Style = Sheet::Style;
using base::Utf8FromCp932;

constexpr std::uint16_t kCountedColumn = 0;
constexpr std::uint16_t kCountColumn = 1;
constexpr std::uint16_t kListColumn = 3;  // one column left free between the two

// The sheets of the answers, each question's block under its heading and its header row; a block that
// reaches a sheet's last row goes on on the next sheet under its heading again.
class AnswerSheets {
 public:
  explicit AnswerSheets(XlsxDocument& document)
      : sheets_(document, Utf8FromCp932(texts::kAnswersSheetName)), sheet_(&sheets_.start()) {}

  // The question's heading and header row, on a sheet of its own when fewer than three rows are left.
  void startQuestion(const tally::QuestionFigures& question) {
    question_ = &question;
    if (row_ + 2 > Sheet::kLastRow) nextSheet();
    writeHeading();
  }
  // The row for the question's next line.
  std::uint32_t nextLine() {
    if (row_ > Sheet::kLastRow) {
      nextSheet();
      writeHeading();
    }
    return row_++;
  }
  void endQuestion() { ++row_; }  // a free row between questions
  Sheet& sheet() { return *sheet_; }
  std::vector<std::string> finish() {
    sheet_->fitColumns();
    return sheets_.names();
  }

 private:
  void nextSheet() {
    sheet_->fitColumns();
    sheet_ = &sheets_.start();
    row_ = 0;
  }
  void writeHeading() {
    sheet_->text(row_, kCountedColumn, Utf8FromCp932(tally::QuestionNumberText(question_->number)), Style::Bold);
    sheet_->text(row_, kCountColumn, Utf8FromCp932(question_->wording), Style::Bold, false);
    ++row_;
    sheet_->text(row_, kCountedColumn, Utf8FromCp932(texts::kAnswerHeader), Style::Bold);
    sheet_->text(row_, kCountColumn, Utf8FromCp932(texts::kCountHeader), Style::Bold);
    sheet_->text(row_, kListColumn, Utf8FromCp932(texts::kAnswerListHeader), Style::Bold);
    ++row_;
  }

  ContinuedSheets sheets_;
  Sheet* sheet_;
  std::uint32_t row_ = 0;
  const tally::QuestionFigures* question_ = nullptr;
};

}  // namespace

std::vector<std::string> WriteAnswersSheet(XlsxDocument& document, const tally::ResultFigures& summary) {
  AnswerSheets sheets(document);
  for (const tally::QuestionFigures& question : summary.questions) {
    if (question.kind != survey::QuestionKind::FreeText) continue;
    sheets.startQuestion(question);
    const std::vector<tally::AnswerCount>& counted = question.counted.entries();
    const std::size_t lines = std::max(counted.size(), question.answers.size());
    // Rows in order, so each row takes the counted answer and the listed one of its place.
    for (std::size_t i = 0; i < lines; ++i) {
      const std::uint32_t row = sheets.nextLine();
      Sheet& sheet = sheets.sheet();
      if (i < counted.size()) {
        sheet.text(row, kCountedColumn, Utf8FromCp932(counted[i].text));
        sheet.number(row, kCountColumn, static_cast<double>(counted[i].count));
      }
      if (i < question.answers.size()) sheet.text(row, kListColumn, Utf8FromCp932(question.answers[i]));
    }
    sheets.endQuestion();
  }
  return sheets.finish();
}

}  // namespace workbook
