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

base::Bytes WorkbookBytes(std::span<const WorkbookTally> tallies) {
  if (tallies.size() != 1) throw std::invalid_argument("a workbook holds one tally");
  const WorkbookTally& tally = tallies.front();
  XlsxDocument document;
  WriteSummarySheet(document, tally.summary, tally.talliedAt, base::Utf8FromCp932(texts::kSummarySheetName));
  const RespondentsOf respondents{{}, tally.rows, tally.summary.respondents};
  WriteRespondentsSheet(document, tally.summary, std::span(&respondents, 1), false);
  WriteAnswersSheet(document, tally.summary);
  return document.finish();
}

base::Bytes CombinedWorkbookBytes(const tally::CombinedTally& combined, std::span<const WorkbookTally> folders,
                                  std::span<const std::string> names) {
  if (folders.empty() || folders.size() != names.size() || combined.folders != folders.size())
    throw std::invalid_argument("a total's workbook names each of its folders");
  // A sheet per folder, each a file held open, beside the total's sheets and what the program holds open.
  AllowOpenFiles(folders.size() + kFilesBesideFolders);
  XlsxDocument document;
  std::vector<std::string> totalSheets = {base::Utf8FromCp932(texts::kSummarySheetName)};
  const FolderColumns columns{combined, folders, names};
  WriteSummarySheet(document, combined.total, folders.back().talliedAt, totalSheets[0], &columns);
  std::vector<RespondentsOf> respondents;
  for (std::size_t f = 0; f < folders.size(); ++f)
    respondents.push_back({names[f], folders[f].rows, folders[f].summary.respondents});
  // The folders' sheets take no name of the total's, however many sheets its respondents and answers took.
  for (std::string& name : WriteRespondentsSheet(document, combined.total, respondents, true))
    totalSheets.push_back(std::move(name));
  for (std::string& name : WriteAnswersSheet(document, combined.total)) totalSheets.push_back(std::move(name));
  const std::vector<std::string> sheetNames = FolderSheetNames(names, totalSheets);
  for (std::size_t f = 0; f < folders.size(); ++f)
    WriteSummarySheet(document, folders[f].summary, folders[f].talliedAt, sheetNames[f]);
  return document.finish();
}

base::FileStamp WriteWorkbook(const base::Bytes& path, std::span<const WorkbookTally> tallies) {
  return base::WriteOutputFile(path, WorkbookBytes(tallies));
}

base::FileStamp WriteCombinedWorkbook(const base::Bytes& path, const tally::CombinedTally& combined,
                                      std::span<const WorkbookTally> folders, std::span<const std::string> names) {
  return base::WriteOutputFile(path, CombinedWorkbookBytes(combined, folders, names));
}

}  // namespace workbook
