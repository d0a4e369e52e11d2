#pragma once
// The folders of --combine as a script tallies them: each one's summary kept, then their total written
// after the folders' own output, and its report, once they are known to hold one survey.
#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/messages_language.h"
#include "cli/script_tally.h"
#include "tally/tally_summary.h"

namespace cli {

class CombiningFolders {
 public:
  // A folder tallied, named as the user sees it.
  void add(std::string shownName, tally::TallySummary summary, std::chrono::system_clock::time_point talliedAt);

  // Writes the total on `out` (text, or JSON with --json) and, with --report, its report. A folder whose
  // survey is not the first folder's is told of on `err` and nothing is written; false then, or when the
  // report could not be written.
  bool write(const CommandLine& line, std::ostream& out, std::ostream& err, const CombinedReportWriter& writeReport,
             Language language) const;

 private:
  std::vector<std::string> names_;
  std::vector<tally::TallySummary> summaries_;
  std::chrono::system_clock::time_point lastTalliedAt_;
};

}  // namespace cli
