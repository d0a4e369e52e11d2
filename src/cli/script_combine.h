#pragma once
// The folders of --combine as a script tallies them: each one's summary kept (and with --xlsx its
// respondents), then their total written after the folders' own output, and its report and workbook, once
// they are known to hold one survey.
#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "cli/command_line.h"
#include "cli/messages_language.h"
#include "cli/script_tally.h"
#include "survey/survey_folder.h"
#include "tally/counted_in_total.h"
#include "tally/folder_tally.h"
#include "tally/respondent_rows.h"
#include "tally/result_figures.h"

namespace cli {

class CombiningFolders {
 public:
  // A folder tallied, named as the user sees it, `read` telling what its tally read; its respondents only
  // for a workbook (none otherwise). Each data folder and answer file is in the total once, by its device
  // and inode (see tally::TakeIntoTotal): a folder given again (under any name, or through a link to its
  // data folder) is left out, and a folder holding hard links to answer files of one before is tallied
  // again without them, which raises what a tally raises, `failedFile` naming the file.
  void add(const survey::SurveyFolder& folder, const tally::FilesRead& read, std::string shownName,
           tally::ResultFigures summary, std::chrono::system_clock::time_point talliedAt,
           std::unique_ptr<const tally::RespondentRows> rows = nullptr, base::Bytes* failedFile = nullptr);

  // Writes the total on `out` (text, or JSON with --json), with --report its report and with --xlsx its
  // workbook. A folder whose survey is not the first folder's is told of on `err` and nothing is written;
  // false then, or when the report or the workbook could not be written.
  bool write(const CommandLine& line, std::ostream& out, std::ostream& err, const ReportWriter& writeReport,
             Language language) const;

 private:
  tally::CountedInTotal counted_;
  std::vector<std::string> names_;
  std::vector<tally::ResultFigures> summaries_;
  std::vector<std::unique_ptr<const tally::RespondentRows>> rows_;
  std::vector<std::chrono::system_clock::time_point> talliedAt_;
};

}  // namespace cli
