#include "workbook/workbook.h"

#include <stdexcept>

#include "base/output_file.h"
#include "workbook/sheets.h"
#include "workbook/xlsx_document.h"

namespace workbook {

base::Bytes WorkbookBytes(std::span<const WorkbookTally> tallies) {
  // Several folders' tallies are to share one workbook, a total's sheets and then each folder's; until
  // they do, a workbook is of one tally.
  if (tallies.size() != 1) throw std::invalid_argument("a workbook holds one tally");
  XlsxDocument document;
  WriteSummarySheet(document, tallies.front());
  WriteRespondentsSheet(document, tallies.front());
  WriteAnswersSheet(document, tallies.front());
  return document.finish();
}

base::FileStamp WriteWorkbook(const base::Bytes& path, std::span<const WorkbookTally> tallies) {
  return base::WriteOutputFile(path, WorkbookBytes(tallies));
}

}  // namespace workbook
