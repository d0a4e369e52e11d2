/*
 * Runs a whole tally in one pass: the data folder is opened, the definition read, each answer file
 * walked into the rows through the run, then the results file written from those rows and the
 * summary made from the run. Progress is noted along the way, so that a single handler can name
 * what failed before the error goes on to the caller.
 */
#include "tally/folder_tally.h"

#include "base/encoding_guess.h"
#include "base/files.h"
#include "survey/definition.h"
#include "tally/answer_files.h"
#include "tally/answer_walk.h"
#include "tally/respondent_rows.h"
#include "tally/results_file.h"

namespace tally {

std::vector<base::DiskName> AnswerFileNames(const base::Folder& data) {
  return base::ListPlainFiles(data, kAnswerFileMask);
}

Utf8Files WalkAnswerFiles(const std::shared_ptr<const base::Folder>& data, const std::vector<base::DiskName>& names,
                          TallyRun& run, std::size_t* at) {
  Utf8Files savedAsUtf8;
  AnswerFileReader reader(data, names);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const base::DiskName& name = names[i];
    // Set before the file is read, so that an error from the reader or the walk leaves the index
    // of the failing file.
    if (at != nullptr) *at = i;
    std::string& contents = reader.next();
    // Has to look at the bytes before the walk, which rewrites `contents` in place.
    if (base::IsUtf8RatherThanCp932(contents)) savedAsUtf8.add(name);
    run.startRow();
    WalkAnswerContents(contents, run);
  }
  return savedAsUtf8;
}

FolderTally TallyFolder(const survey::SurveyFolder& folder, base::Bytes* failedFile) {
  base::Bytes working;  // the file in hand, as the user knows it; empty while the answer files are walked
  // Declared outside the try, like `working`, so that the handler can still read them.
  std::vector<base::DiskName> names;
  std::size_t answer = 0;
  try {
    FolderTally tally;
    // The data folder first: a folder without one is told as such, not as a definition that is missing.
    working = survey::kDataFolderName;
    const std::shared_ptr<const base::Folder> data = folder.openData();
    working = survey::kDefinitionPath;
    const survey::Survey survey = survey::ReadSurvey(folder);
    tally.definitionSavedAsUtf8 = survey.savedAsUtf8;

    working = survey::kDataFolderName;
    names = AnswerFileNames(*data);
    RespondentRows rows;
    rows.clear(names.size());
    TallyRun run(rows);
    // Empty hands the naming over to `answer`: if the third file fails, the handler joins the data
    // folder's name and names[2].
    working.clear();
    tally.answersSavedAsUtf8 = WalkAnswerFiles(data, names, run, &answer);

    working = kResultsFileName;
    tally.resultsKept = WriteResultsFile(folder.start(), survey.questions, rows, names.size()).keptPrevious;
    working = survey::kDataFolderName;  // the summary of what was read there
    tally.summary = SummarizeTally(survey, run, names.size());
    return tally;
  } catch (...) {
    if (failedFile != nullptr) {
      // With no answer files `answer` stays 0, which is not below names.size(), so the folder
      // alone is named and names is not indexed.
      const base::Bytes dataFolder(survey::kDataFolderName);
      *failedFile = !working.empty()        ? working
                    : answer < names.size() ? dataFolder + "/" + names[answer].bytes()
                                            : dataFolder;
    }
    throw;
  }
}

}  // namespace tally
