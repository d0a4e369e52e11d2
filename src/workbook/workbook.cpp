/*
 * Builds a workbook in memory from a tally and its respondents, and can write it to a path. The
 * arguments are checked first, then a folder's document and a total take separate routes that
 * share the sheet writers. Each route fills one XlsxDocument sheet by sheet and ends with its
 * finish(), which yields the bytes. In a total, the names the sheet writers return decide what the
 * folders' own sheets may be called, so those come last.
 */
#include "workbook/workbook.h"

#include <stdexcept>
#include <vector>

#include "base/cp932.h"
#include "base/output_file.h"
#include "workbook/open_file_limit.h"
#include "workbook/sheet_names.h"
#include "workbook/sheets.h"
#include "workbook/workbook_texts.h"
#include "workbook/xlsx_document.h"

namespace workbook {

namespace {

// The total's sheets, the sheets that continue them and the program's own files, with room to spare.
constexpr std::size_t kFilesBesideFolders = 256;

}  // namespace

namespace {

base::Bytes FolderWorkbook(const tally::ResultDocument& tally, const tally::RespondentRows& rows) {
  XlsxDocument document;
  WriteSummarySheet(document, tally.figures, tally.talliedAt, base::Utf8FromCp932(texts::kSummarySheetName));
  // A single folder needs no name beside its respondents, so that field stays empty; the span
  // below views this one local entry.
  const RespondentsOf respondents{{}, rows, tally.figures.respondents};
  WriteRespondentsSheet(document, tally.figures, std::span(&respondents, 1), false);
  WriteAnswersSheet(document, tally.figures);
  return document.finish();
}

base::Bytes TotalWorkbook(const tally::ResultDocument& total, std::span<const tally::RespondentRows* const> rows) {
  const std::span<const tally::ResultDocument> folders = total.folderTallies;
  const std::span<const std::string> names = total.folders;
  // A sheet per folder, each a file held open, beside the total's sheets and what the program holds open.
  AllowOpenFiles(folders.size() + kFilesBesideFolders);
  XlsxDocument document;
  // Collects the names the total's sheets have taken; the summary's is known beforehand, the
  // others once their writers return them.
  std::vector<std::string> totalSheets = {base::Utf8FromCp932(texts::kSummarySheetName)};
  const FolderColumns columns{total, folders, names};
  WriteSummarySheet(document, total.figures, total.talliedAt, totalSheets[0], &columns);
  std::vector<RespondentsOf> respondents;
  for (std::size_t f = 0; f < folders.size(); ++f)
    respondents.push_back({names[f], *rows[f], folders[f].figures.respondents});
  // The folders' sheets take no name of the total's, however many sheets its respondents and answers took.
  for (std::string& name : WriteRespondentsSheet(document, total.figures, respondents, true))
    totalSheets.push_back(std::move(name));
  for (std::string& name : WriteAnswersSheet(document, total.figures)) totalSheets.push_back(std::move(name));
  const std::vector<std::string> sheetNames = FolderSheetNames(names, totalSheets);
  for (std::size_t f = 0; f < folders.size(); ++f)
    WriteSummarySheet(document, folders[f].figures, folders[f].talliedAt, sheetNames[f]);
  return document.finish();
}

}  // namespace

base::Bytes WorkbookBytes(const tally::ResultDocument& document, std::span<const tally::RespondentRows* const> rows) {
  const std::size_t folders = document.isTotal() ? document.folderTallies.size() : 1;
  // TotalWorkbook indexes names and rows by the folder's number without looking again, so the
  // counts must agree here. With three folder tallies, two names or four row sets are refused.
  if (rows.size() != folders || (document.isTotal() && document.folders.size() != folders))
    throw std::invalid_argument("a workbook has the respondents and the name of each of its folders");
  for (const tally::RespondentRows* folderRows : rows) {
    if (folderRows == nullptr) throw std::invalid_argument("a workbook has the respondents of each of its folders");
  }
  return document.isTotal() ? TotalWorkbook(document, rows) : FolderWorkbook(document, *rows.front());
}

base::FileStamp WriteWorkbook(const base::Bytes& path, const tally::ResultDocument& document,
                              std::span<const tally::RespondentRows* const> rows) {
  // The bytes are complete before WriteOutputFile is entered, so a workbook that cannot be made
  // never touches the path.
  return base::WriteOutputFile(path, WorkbookBytes(document, rows));
}

}  // namespace workbook
