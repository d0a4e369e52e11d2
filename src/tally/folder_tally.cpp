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
                          TallyRun& run) {
  Utf8Files savedAsUtf8;
  AnswerFileReader reader(data, names);
  for (const base::DiskName& name : names) {
    std::string& contents = reader.next();
    if (base::IsUtf8RatherThanCp932(contents)) savedAsUtf8.add(name);
    run.startRow();
    WalkAnswerContents(contents, run);
  }
  return savedAsUtf8;
}

FolderTally TallyFolder(const survey::SurveyFolder& folder) {
  FolderTally tally;
  const survey::Survey survey = survey::ReadSurvey(folder);
  tally.definitionSavedAsUtf8 = survey.savedAsUtf8;

  const std::shared_ptr<const base::Folder> data = folder.openData();
  const std::vector<base::DiskName> names = AnswerFileNames(*data);
  RespondentRows rows;
  rows.clear(names.size());
  TallyRun run(rows);
  tally.answersSavedAsUtf8 = WalkAnswerFiles(data, names, run);

  tally.resultsKept = WriteResultsFile(folder.start(), survey.questions, rows, names.size()).keptPrevious;
  tally.summary = SummarizeTally(survey, run, names.size());
  return tally;
}

}  // namespace tally
