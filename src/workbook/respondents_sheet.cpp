// The sheet "回答者": the results file's table, one row per respondent, under the question wordings and
// the choices, for sorting and filtering.
#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

#include "base/cp932.h"
#include "tally/respondent_rows.h"
#include "tally/results_columns.h"
#include "workbook/continued_sheets.h"
#include "workbook/sheets.h"
#include "workbook/workbook_texts.h"

namespace workbook {

namespace {

using Style = Sheet::Style;
using base::Utf8FromCp932;

constexpr std::uint32_t kHeaderRows = 2;  // the wordings, then the choices

using Column = tally::ResultsColumn;

// A value the tally took ("1", "0") as a number; anything else as the text it is.
void WriteValue(Sheet& sheet, std::uint32_t row, std::uint16_t column, std::string_view value) {
  long long number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (!value.empty() && error == std::errc() && end == value.data() + value.size()) {
    sheet.number(row, column, static_cast<double>(number));
  } else {
    sheet.text(row, column, Utf8FromCp932(value));
  }
}

// The two header rows: "質問" and the wordings over the folder's, the computer name's and the name's
// headers and the choices.
void WriteHeaderRows(Sheet& sheet, const std::vector<Column>& columns, bool folderColumn,
                     std::uint16_t firstQuestionColumn) {
  const std::uint16_t computerColumn = folderColumn ? 1 : 0;
  sheet.text(0, 0, Utf8FromCp932(texts::kQuestionColumnHeader), Style::Bold);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // A wording runs on over the empty header cells of its choices.
    if (!columns[i].wording.empty())
      sheet.text(0, static_cast<std::uint16_t>(firstQuestionColumn + i), Utf8FromCp932(columns[i].wording), Style::Bold,
                 false);
  }
  if (folderColumn) sheet.text(1, 0, Utf8FromCp932(texts::kFolderHeader), Style::Bold);
  sheet.text(1, computerColumn, Utf8FromCp932(texts::kComputerNameHeader), Style::Bold);
  sheet.text(1, static_cast<std::uint16_t>(computerColumn + 1), Utf8FromCp932(texts::kNameHeader), Style::Bold);
  for (std::size_t i = 0; i < columns.size(); ++i)
    sheet.text(1, static_cast<std::uint16_t>(firstQuestionColumn + i), Utf8FromCp932(columns[i].header), Style::Bold);
}

// A sheet written: the header rows and the name columns frozen, an autofilter over its `respondents`.
void FinishSheet(Sheet& sheet, std::size_t respondents, std::uint16_t firstQuestionColumn, std::uint16_t lastColumn) {
  worksheet_freeze_panes(sheet.worksheet(), kHeaderRows, firstQuestionColumn);
  Check(worksheet_autofilter(sheet.worksheet(), kHeaderRows - 1, 0,
                             static_cast<std::uint32_t>(kHeaderRows - 1 + respondents), lastColumn));
  sheet.fitColumns();
}

}  // namespace

std::vector<std::string> WriteRespondentsSheet(XlsxDocument& document, const tally::ResultFigures& summary,
                                               std::span<const RespondentsOf> parts, bool folderColumn) {
  ContinuedSheets sheets(document, Utf8FromCp932(texts::kRespondentsSheetName));
  const std::vector<Column> columns = tally::ResultsColumns(summary);
  // The folder's name, then the computer name and the name, before the questions.
  const std::uint16_t computerColumn = folderColumn ? 1 : 0;
  const auto nameColumn = static_cast<std::uint16_t>(computerColumn + 1);
  const auto firstQuestionColumn = static_cast<std::uint16_t>(nameColumn + 1);
  const auto lastColumn = static_cast<std::uint16_t>(firstQuestionColumn + columns.size() - 1);

  // A sheet holds about a million rows; the respondents beyond them go on on the next sheet, under the same
  // header rows.
  const std::size_t room = Sheet::kLastRow + 1 - kHeaderRows;
  Sheet* sheet = &sheets.start();
  WriteHeaderRows(*sheet, columns, folderColumn, firstQuestionColumn);
  std::size_t onSheet = 0;
  for (const RespondentsOf& part : parts) {
    for (std::size_t r = 0; r < part.respondents; ++r, ++onSheet) {
      if (onSheet == room) {
        FinishSheet(*sheet, onSheet, firstQuestionColumn, lastColumn);
        sheet = &sheets.start();
        WriteHeaderRows(*sheet, columns, folderColumn, firstQuestionColumn);
        onSheet = 0;
      }
      const auto row = static_cast<std::uint32_t>(kHeaderRows + onSheet);
      tally::RespondentRows::RowCells cells = part.rows.cellsOf(r);  // read in the order of the cells
      if (folderColumn) sheet->text(row, 0, std::string(part.folder));
      sheet->text(row, computerColumn, Utf8FromCp932(cells.get(tally::kComputerNameCell)));
      sheet->text(row, nameColumn, Utf8FromCp932(cells.get(tally::kNameCell)));
      for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::string_view value = cells.get(columns[i].cell);
        const auto column = static_cast<std::uint16_t>(firstQuestionColumn + i);
        if (!columns[i].answer) {
          WriteValue(*sheet, row, column, value);
        } else if (!value.empty()) {
          sheet->text(row, column, Utf8FromCp932(value));
        }
      }
    }
  }
  FinishSheet(*sheet, onSheet, firstQuestionColumn, lastColumn);
  return sheets.names();
}

}  // namespace workbook
