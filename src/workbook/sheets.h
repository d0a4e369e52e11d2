#pragma once
// The workbook's sheets, each written from one tally, rows in order.
#include "workbook/workbook.h"
#include "workbook/xlsx_document.h"

namespace workbook {

// "集計": the survey, its respondents and the time of the tally, then each question's figures, with a bar
// chart of each choice question's counts beside them.
void WriteSummarySheet(XlsxDocument& document, const WorkbookTally& tally);
// "回答者": one row per respondent, the columns of the results file.
void WriteRespondentsSheet(XlsxDocument& document, const WorkbookTally& tally);
// "自由記述": each free-text question's answers, equal ones counted together, and the whole list.
void WriteAnswersSheet(XlsxDocument& document, const WorkbookTally& tally);

}  // namespace workbook
