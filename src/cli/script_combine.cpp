#include "cli/script_combine.h"

#include "base/errors.h"
#include "base/file_name_text.h"
#include "cli/combined_output.h"
#include "cli/cross_option.h"
#include "cli/message_texts.h"
#include "tally/combined_tally.h"

namespace cli {

void CombiningFolders::add(std::string shownName, tally::TallySummary summary,
                           std::chrono::system_clock::time_point talliedAt) {
  names_.push_back(std::move(shownName));
  summaries_.push_back(std::move(summary));
  lastTalliedAt_ = talliedAt;
}

bool CombiningFolders::write(const CommandLine& line, std::ostream& out, std::ostream& err,
                             const CombinedReportWriter& writeReport, Language language) const {
  if (summaries_.empty()) return true;
  if (const auto different = tally::FirstDifferentSurvey(summaries_)) {
    err << kProgramName << ": " << names_[*different] << ": " << DifferentSurveyText(names_.front(), language) << "\n"
        << std::flush;
    return false;
  }
  const tally::CombinedTally combined = tally::CombineTallies(summaries_);
  // Every folder's survey has the choice questions --cross names, or it would not have come this far.
  const std::vector<tally::CrossTable> crosses = CrossTables(combined.total, line.crosses);
  if (line.json) {
    WriteCombinedJson(out, names_, combined, crosses);
  } else {
    WriteCombinedText(out, names_, combined, crosses);
  }
  out << std::flush;
  if (!line.report || !writeReport) return true;
  const auto reportFailed =
      base::ErrorMessageOf([&] { writeReport(*line.report, combined, names_, lastTalliedAt_, crosses); });
  if (reportFailed) {
    Tell(err, base::Utf8FromFileName(*line.report) + ": " + std::string(ReportNotWrittenWords(language)),
         base::ErrorBoxText(*reportFailed));
  }
  return !reportFailed;
}

}  // namespace cli
