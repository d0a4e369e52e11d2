#pragma once
// A survey folder tallied without a window, as the window's tally does it: the same answer files, read in
// the same order, the same results file. For a script; the window keeps its own run, which also shows
// each step on its controls.
#include <cstddef>
#include <memory>
#include <vector>

#include "base/bytes.h"
#include "base/disk_name.h"
#include "base/folder.h"
#include "survey/survey_folder.h"
#include "tally/tally_run.h"
#include "tally/tally_summary.h"
#include "tally/utf8_files.h"

namespace tally {

// The answer files of the data folder as the window's file list lists them: the plain files that match
// the answer-file mask, hidden ones left out, in ascending order without regard to letter case.
std::vector<base::DiskName> AnswerFileNames(const base::Folder& data);

// Reads the named files of `data` in order and walks each into `run`, a row per file. Returns the files
// that were saved as UTF-8. Raises what reading or walking raises; the files before it stay walked, and
// `at` (when given) holds the index of the file that failed.
Utf8Files WalkAnswerFiles(const std::shared_ptr<const base::Folder>& data, const std::vector<base::DiskName>& names,
                          TallyRun& run, std::size_t* at = nullptr);

struct FolderTally {
  TallySummary summary;
  bool definitionSavedAsUtf8 = false;
  // No answer files, and a results file was there already: it was kept rather than emptied.
  bool resultsKept = false;
  Utf8Files answersSavedAsUtf8;
};

// Reads the survey, tallies every answer file and writes the results file into the start folder. The
// first error ends it before the results file is written (a bad value, a file that cannot be read, no
// data folder), as it ends the window's tally; a results file that cannot be written leaves the previous
// one as it was. The working directory plays no part. When it raises, `failedFile` (when given) holds the
// file that failed as the user knows it from the start folder ("data/data0.txt", "data", "data/a.ans",
// "集計結果.csv"), so that a message can name it.
FolderTally TallyFolder(const survey::SurveyFolder& folder, base::Bytes* failedFile = nullptr);

}  // namespace tally
