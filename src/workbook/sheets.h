#pragma once
// The workbook's sheets, each written rows in order.
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tally/respondent_rows.h"
#include "tally/result_document.h"
#include "tally/result_figures.h"
#include "workbook/workbook.h"
#include "workbook/xlsx_document.h"

namespace workbook {

// The folders beside their total on its "集計": each row's count and share in every folder.
struct FolderColumns {
  const tally::ResultDocument& total;
  std::span<const tally::ResultDocument> folders;  // each folder's own document
  std::span<const std::string> names;              // UTF-8, as the user named the folders
};

// A total's folders one row each, where they are too many to stand beside the total: each folder's
// respondents, and its figures of the total's question `index`, a choice question's rows (with 無回答 and
// 回答) or a free-text question's answers. Each table starts at `row`, under a header naming its columns,
// and returns the row after it.
std::uint32_t WriteFolderRespondentRows(Sheet& sheet, const FolderColumns& folders, std::uint32_t row);
std::uint32_t WriteFolderChoiceRows(Sheet& sheet, const FolderColumns& folders, std::size_t index, std::uint32_t row);
std::uint32_t WriteFolderAnswerRows(Sheet& sheet, const FolderColumns& folders, std::size_t index, std::uint32_t row);

// A sheet "集計" (or a folder's, named `sheetName`, UTF-8): the survey, its respondents and the time of the
// tally, then each question's figures, with a bar chart of each choice question's counts beside them. With
// `folders`, the summary is their total and each folder's figures stand beside its own; when they would
// reach past the sheet's last column, the folders are listed one row each under the total's figures.
void WriteSummarySheet(XlsxDocument& document, const tally::ResultFigures& summary,
                       std::chrono::system_clock::time_point talliedAt, std::string_view sheetName,
                       const FolderColumns* folders = nullptr);

// One folder's respondents on "回答者"; `folder` (UTF-8) is empty in a workbook of one folder.
struct RespondentsOf {
  std::string_view folder;
  const tally::RespondentRows& rows;
  std::size_t respondents;
};
// "回答者": one row per respondent, the columns of the results file of `summary`'s survey; in a workbook of
// several folders, each folder's after the one before, a first column naming it. Respondents beyond a sheet's
// rows go on on "回答者 (2)" and so on; returns the names of the sheets written, in order.
std::vector<std::string> WriteRespondentsSheet(XlsxDocument& document, const tally::ResultFigures& summary,
                                               std::span<const RespondentsOf> parts, bool folderColumn);

// "自由記述": each free-text question's answers, equal ones counted together, and the whole list; beyond a
// sheet's rows on "自由記述 (2)" and so on. Returns the names of the sheets written, in order.
std::vector<std::string> WriteAnswersSheet(XlsxDocument& document, const tally::ResultFigures& summary);

}  // namespace workbook
