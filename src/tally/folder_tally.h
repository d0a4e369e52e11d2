#pragma once
// The one way a survey folder is tallied, for the window and a script alike: the data folder opened, its
// answer files listed, read on threads of their own and walked in order into the run's totals, respondent
// rows and answers, the result summed up and the results file written. Each step is handed to an observer,
// so that a front end shows what it shows of it (the window its file list and panels) without naming the
// reader, the walk or the run.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/disk_name.h"
#include "base/files.h"
#include "base/folder.h"
#include "survey/survey.h"
#include "survey/survey_folder.h"
#include "tally/counted_in_total.h"
#include "tally/respondent_rows.h"
#include "tally/result_figures.h"
#include "tally/utf8_files.h"

namespace tally {

inline constexpr std::string_view kAnswerFileMask = "*.ans";

// The answer files of the data folder as the window's file list lists them: the plain files that match
// the answer-file mask, hidden ones left out, in ascending order without regard to letter case.
std::vector<base::DiskName> AnswerFileNames(const base::Folder& data);

// Where a tally stopped: the step, and the file as the user knows it from the start folder ("data",
// "data/data0.txt", "data/a.ans", "集計結果.csv"), so that a message can name it.
struct TallyStop {
  enum class Step { DataFolder, Definition, AnswerFile, ResultsFile };
  Step step = Step::DataFolder;
  base::Bytes file;
  std::size_t answerFile = 0;  // with Step::AnswerFile: the index, in the listing, of the file that stopped it
};

// The steps of one tally, in order; each is handled before the tally goes on, and one that raises stops the
// tally with its error. Every step is optional.
class TallyObserver {
 public:
  virtual ~TallyObserver() = default;
  // The data folder's answer files, listed in the order they are tallied.
  virtual void listed(const std::shared_ptr<const base::Folder>& /*data*/,
                      const std::vector<base::DiskName>& /*names*/) {}
  // File `index` of the listing is read next.
  virtual void reading(std::size_t /*index*/) {}
  // File `index` was read, as `stamp` tells of it, and is walked next.
  virtual void read(std::size_t /*index*/, const base::FileStamp& /*stamp*/) {}
  // Every file walked: the result, before the results file is written.
  virtual void walked(const ResultFigures& /*result*/) {}
  // The tally stops on an error, raised again once this returns. After an answer file, `soFar` holds what
  // the files before it gave (each panel's totals as of its last complete section, the answers before the
  // error), after the results file the whole result; before the answer files it is empty.
  virtual void stopped(const ResultFigures& /*soFar*/, const TallyStop& /*where*/) {}
};

struct TallyOutcome {
  ResultFigures figures;
  bool definitionSavedAsUtf8 = false;
  // The results file as the tally left it: its stamp, and whether it is the previous one, kept (no answer
  // files, and a results file was there already).
  base::FileStamp resultsFile;
  bool resultsKept = false;
  Utf8Files answersSavedAsUtf8;
};

// Tallies the folder's answer files against `survey`, the rows going into `rows` (cleared first), and writes
// the results file into the start folder. The first error ends it before the results file is written (a
// bad value, a file that cannot be read, no data folder); a results file that cannot be written leaves the
// previous one as it was. The working directory plays no part.
TallyOutcome TallyFolder(const survey::SurveyFolder& folder, const survey::Survey& survey, RespondentRows& rows,
                         TallyObserver& observer);

// The same with the survey read from the folder once its data folder is open: for a script, which reads
// the definition anew with every tally. When it raises, `failedFile` (when given) holds the file that failed
// (see TallyStop).
TallyOutcome TallyFolder(const survey::SurveyFolder& folder, base::Bytes* failedFile = nullptr);
// The same, the respondent rows kept in `rows` (cleared first) for an output that lists them, and what was
// read kept in `read` when given.
TallyOutcome TallyFolder(const survey::SurveyFolder& folder, RespondentRows& rows, base::Bytes* failedFile = nullptr,
                         FilesRead* read = nullptr);

// The folder's answer files that a total has not counted yet (`counted` does not hold them), tallied for the
// total: read as TallyFolder reads them, those left out not walked, the rows of the others into `rows` and
// they into `read`. No results file is written: the folder's own tally wrote it.
ResultFigures TallyUncounted(const survey::SurveyFolder& folder, const CountedInTotal& counted, RespondentRows& rows,
                             FilesRead& read, base::Bytes* failedFile = nullptr);

}  // namespace tally
