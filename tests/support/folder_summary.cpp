/*
 * Both functions feed one TallyRun, built on its own RespondentRows, and then summarize it against
 * the survey. They differ in the source: one lists and walks a folder's files, the other walks
 * strings in memory.
 */
#include "support/folder_summary.h"

#include <memory>

#include "base/folder.h"
#include "survey/definition.h"
#include "survey/survey_folder.h"
#include "tally/answer_walk.h"
#include "tally/folder_tally.h"
#include "tally/respondent_rows.h"
#include "tally/tally_run.h"

namespace testing_support {

tally::TallySummary SummarizeFolder(const std::filesystem::path& startFolder) {
  const survey::SurveyFolder folder(std::make_shared<const base::Folder>(startFolder.string()));
  const survey::Survey survey = survey::ReadSurvey(folder);
  const std::shared_ptr<const base::Folder> data = folder.openData();
  const std::vector<base::DiskName> names = tally::AnswerFileNames(*data);
  tally::RespondentRows rows;
  tally::TallyRun run(rows);
  tally::WalkAnswerFiles(data, names, run);
  // The file count comes from the listing, taken before any file is walked.
  return tally::SummarizeTally(survey, run, names.size());
}

tally::TallySummary SummarizeAnswers(std::string definition, const std::vector<std::string>& files) {
  const survey::Survey survey = survey::ParseSurvey(definition);
  tally::RespondentRows rows;
  tally::TallyRun run(rows);
  for (std::string contents : files) {
    // Each contents string gets its own row, started before the walk; two strings make two rows.
    run.startRow();
    tally::WalkAnswerContents(contents, run);
  }
  return tally::SummarizeTally(survey, run, files.size());
}

}  // namespace testing_support
