/*
 * Collects tallied folders one at a time and writes their total. Each add puts a folder's name,
 * figures, rows and time into four vectors, where one index means one folder. Once all folders are
 * added, write compares their surveys, joins the figures into one document and sends it to the
 * output stream and to the files asked for.
 */
#include "cli/script_combine.h"

#include <optional>

#include "base/errors.h"
#include "base/file_name_text.h"
#include "cli/cross_option.h"
#include "cli/document_output.h"
#include "cli/message_texts.h"
#include "tally/summed_folders.h"
#include "tally/total_part.h"
#include "workbook/workbook.h"

namespace cli {

void CombiningFolders::add(const survey::SurveyFolder& folder, const tally::FilesRead& read, std::string shownName,
                           tally::ResultFigures summary, std::chrono::system_clock::time_point talliedAt,
                           std::unique_ptr<const tally::RespondentRows> rows, base::Bytes* failedFile) {
  std::optional<tally::TotalPart> part =
      tally::TakeIntoTotal(counted_, folder, std::move(summary), std::move(rows), read, failedFile);
  // Without a part nothing is added at all, which keeps the four vectors the same length.
  if (!part) return;
  names_.push_back(std::move(shownName));
  summaries_.push_back(std::move(part->figures));
  rows_.push_back(std::move(part->rows));
  talliedAt_.push_back(talliedAt);
}

bool CombiningFolders::write(const CommandLine& line, std::ostream& out, std::ostream& err,
                             const ReportWriter& writeReport, Language language) const {
  // No folder to add up is no failure, and nothing is written.
  if (summaries_.empty()) return true;
  if (const auto different = tally::FirstDifferentSurvey(summaries_)) {
    err << kProgramName << ": " << names_[*different] << ": " << DifferentSurveyText(names_.front(), language) << "\n"
        << std::flush;
    // Returns before anything is printed or written, so surveys that differ leave no partial
    // total.
    return false;
  }
  std::vector<tally::ResultDocument> tallies;
  for (std::size_t f = 0; f < summaries_.size(); ++f) tallies.push_back({summaries_[f], talliedAt_[f]});
  tally::ResultDocument total = tally::TotalDocument(std::move(tallies), names_);
  // Every folder's survey has the choice questions --cross names, or it would not have come this far.
  total.crosses = CrossTables(total.figures, line.crosses);
  if (line.json) {
    WriteDocumentJson(out, {}, total);
  } else {
    WriteDocumentText(out, {}, total);
  }
  // Sends the total out before a file's failure can be reported on err.
  out << std::flush;
  // Each file asked for is written, or told of, even when the other is not.
  bool written = true;
  if (line.report && writeReport) {
    written =
        WriteAskedFile(*line.report, ReportNotWrittenWords(language), err, [&] { writeReport(*line.report, total); });
  }
  if (line.xlsx) {
    std::vector<const tally::RespondentRows*> rows;
    // Plain pointers for the call only; rows_ keeps the ownership.
    for (const auto& folderRows : rows_) rows.push_back(folderRows.get());
    // The call stands left of && so that it runs even when the report failed; with written first,
    // the workbook would be skipped.
    written = WriteAskedFile(*line.xlsx, WorkbookNotWrittenWords(language), err,
                             [&] { workbook::WriteWorkbook(*line.xlsx, total, rows); }) &&
              written;
  }
  return written;
}

}  // namespace cli
