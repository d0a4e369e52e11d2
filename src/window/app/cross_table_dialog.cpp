/*
 * Keeps two picks into one list of choice questions, and the table computed from them. The
 * constructor gathers the questions and makes the first table; a pick that changes something
 * recomputes it, and the head, the rows and the printed or saved report all read that stored
 * table. The tally's document and the outputs are held by reference, so they must outlive the
 * dialog.
 */
#include "window/app/cross_table_dialog.h"

#include "tally/cross_texts.h"
#include "tally/cross_wording.h"
#include "tally/figures.h"
#include "window/app/report_saving.h"
#include "window/app/window_texts.h"

namespace window {

CrossTableDialog::CrossTableDialog(const tally::ResultDocument& report, Outputs& outputs,
                                   toolkit::Application& application, TalliedFolders tallied, base::Bytes proposedPath)
    : report_(report),
      outputs_(outputs),
      application_(application),
      tallied_(std::move(tallied)),
      proposedPath_(std::move(proposedPath)) {
  for (const tally::QuestionFigures& question : report.figures.questions) {
    // numbers_ and questions_ grow together, so one item index serves both: with questions 1, 3
    // and 4 kept, item 1 is question 3.
    if (!tally::IsChoiceQuestion(report.figures, question.number)) continue;
    numbers_.push_back(question.number);
    questions_.push_back(tally::CrossQuestionText(report.figures, question.number));
  }
  columnsPick_ = numbers_.size() > 1 ? 1 : 0;
  tabulate();
}

void CrossTableDialog::pickRows(std::size_t item) {
  // With no questions every item is out of range, so the picks never index an empty list.
  if (item >= numbers_.size() || item == rowsPick_) return;
  rowsPick_ = item;
  tabulate();
}

void CrossTableDialog::pickColumns(std::size_t item) {
  if (item >= numbers_.size() || item == columnsPick_) return;
  columnsPick_ = item;
  tabulate();
}

void CrossTableDialog::tabulate() {
  if (numbers_.empty()) return;
  table_ = tally::CrossTabulate(report_.figures, numbers_[rowsPick_], numbers_[columnsPick_]);
}

std::vector<base::Bytes> CrossTableDialog::heads() const {
  std::vector<base::Bytes> heads{base::Bytes(), base::Bytes(tally::texts::kCrossRespondentsHead)};
  if (table_.rows.empty()) return heads;
  // The column texts come from the first row alone, which relies on the other rows holding the
  // same columns in the same order.
  for (const tally::CrossCell& cell : table_.rows.front().cells)
    heads.push_back(tally::CrossLineText(cell.column, cell.text));
  return heads;
}

std::vector<std::vector<base::Bytes>> CrossTableDialog::rows() const {
  std::vector<std::vector<base::Bytes>> rows;
  for (const tally::CrossRow& row : table_.rows) {
    std::vector<base::Bytes>& texts = rows.emplace_back();
    texts.push_back(tally::CrossLineText(row.row, row.text));
    texts.push_back(tally::CountText(row.respondents));
    for (const tally::CrossCell& cell : row.cells) {
      texts.push_back(tally::CountText(cell.count) + tally::ShareText(cell.shareTenths));
    }
  }
  return rows;
}

tally::ResultDocument CrossTableDialog::tableReport() const {
  // Changed on a copy, so that the tally's own document keeps its crosses.
  tally::ResultDocument report = report_;
  report.crosses = {table_};
  report.crossesOnly = true;
  return report;
}

void CrossTableDialog::print() {
  if (numbers_.empty()) return;
  application_.dispatch([this] { outputs_.print(tableReport(), proposedPath_); });
}

void CrossTableDialog::savePdf() {
  if (numbers_.empty()) return;
  // The report is built inside the dispatched command, so an error in building it is handled like
  // one in saving.
  application_.dispatch([this] {
    SaveReportAsPdf(outputs_, application_.dialogs(), tableReport(), tallied_, proposedPath_, kCrossTableSaving);
  });
}

}  // namespace window
