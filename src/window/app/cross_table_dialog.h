#pragma once
// The cross table dialog of the window's menu, as plain state: the last tally's choice questions in two
// lists, one for the question down the table (its rows) and one for the question across it (its columns),
// and the table of the two picked, which follows every pick. Printed or saved as a PDF the way the menu's
// report is. A desktop backend shows it (Outputs::showCrossTables); tests drive it directly.
#include <cstddef>
#include <vector>

#include "base/bytes.h"
#include "tally/cross_table.h"
#include "toolkit/application.h"
#include "window/app/outputs.h"
#include "window/app/report_saving.h"

namespace window {

class CrossTableDialog {
 public:
  // `tallied`: the folder the report is of, whose files saving must not replace. `proposedPath`: the file
  // printing to a file and saving propose.
  CrossTableDialog(const tally::ResultDocument& report, Outputs& outputs, toolkit::Application& application,
                   TalliedFolders tallied, base::Bytes proposedPath);

  // Each choice question of the tally, in number order, as both lists show it ("第1問目 wording").
  const std::vector<base::Bytes>& questions() const { return questions_; }
  // The item picked in each list: at first the first question down and the second across (the first again
  // where there is one only).
  std::size_t rowsPick() const { return rowsPick_; }
  std::size_t columnsPick() const { return columnsPick_; }
  void pickRows(std::size_t item);
  void pickColumns(std::size_t item);

  // The table of the two picked; no rows where the tally has no choice question.
  const tally::CrossTable& table() const { return table_; }
  // The table's head: an empty corner, "回答者数", then each column's text ("無回答" last).
  std::vector<base::Bytes> heads() const;
  // Each row: its text, its respondents ("3人"), then each cell's count and share of the row's
  // respondents ("2人（66.7%）").
  std::vector<std::vector<base::Bytes>> rows() const;

  // The table alone, as a report of one page: to the print dialog, or to the save dialog and a PDF file.
  // An error is shown in the error box, and the dialog stays open.
  void print();
  void savePdf();

 private:
  void tabulate();
  tally::ResultDocument tableReport() const;

  const tally::ResultDocument& report_;
  Outputs& outputs_;
  toolkit::Application& application_;
  TalliedFolders tallied_;
  base::Bytes proposedPath_;
  std::vector<int> numbers_;  // the questions' numbers, item by item
  std::vector<base::Bytes> questions_;
  std::size_t rowsPick_ = 0;
  std::size_t columnsPick_ = 0;
  tally::CrossTable table_;
};

}  // namespace window
