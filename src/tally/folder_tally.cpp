#include "tally/folder_tally.h"

#include <optional>

#include "base/encoding_guess.h"
#include "base/files.h"
#include "survey/definition.h"
#include "tally/answer_files.h"
#include "tally/answer_walk.h"
#include "tally/results_file.h"
#include "tally/tally_run.h"

namespace tally {

namespace {

using Step = TallyStop::Step;

// One tally, the survey given or (when `given` is none) read once the data folder is open.
FolderTally Tally(const survey::SurveyFolder& folder, const survey::Survey* given, RespondentRows& rows,
                  TallyObserver& observer) {
  TallyStop where;
  std::vector<base::DiskName> names;
  std::optional<TallyRun> run;
  std::optional<survey::Survey> read;
  // What the run gathered so far, by the survey in hand (none before it is).
  const auto soFar = [&](std::size_t respondents) {
    const survey::Survey* survey = given != nullptr ? given : read ? &*read : nullptr;
    return run && survey != nullptr ? SummarizeTally(*survey, *run, respondents) : TallySummary();
  };
  std::size_t walked = 0;
  try {
    FolderTally tally;
    // The data folder first: a folder without one is told as such, not as a definition that is missing.
    where = {Step::DataFolder, base::Bytes(survey::kDataFolderName)};
    const std::shared_ptr<const base::Folder> data = folder.openData();
    if (given == nullptr) {
      where = {Step::Definition, base::Bytes(survey::kDefinitionPath)};
      read = survey::ReadSurvey(folder);
      tally.definitionSavedAsUtf8 = read->savedAsUtf8;
    }
    const survey::Survey& survey = given != nullptr ? *given : *read;

    where = {Step::DataFolder, base::Bytes(survey::kDataFolderName)};
    names = AnswerFileNames(*data);
    observer.listed(data, names);
    rows.clear(names.size());
    run.emplace(rows);

    AnswerFileReader reader(data, names);
    for (; walked < names.size(); ++walked) {
      const base::DiskName& name = names[walked];
      where = {Step::AnswerFile, base::Bytes(survey::kDataFolderName) + "/" + name.bytes(), walked};
      observer.reading(walked);
      std::string& contents = reader.next();
      observer.read(walked, reader.stamp());
      if (base::IsUtf8RatherThanCp932(contents)) tally.answersSavedAsUtf8.add(name);
      run->startRow();
      WalkAnswerContents(contents, *run);
    }
    tally.summary = SummarizeTally(survey, *run, names.size());
    where = {Step::DataFolder, base::Bytes(survey::kDataFolderName)};
    observer.walked(tally.summary);

    where = {Step::ResultsFile, base::Bytes(kResultsFileName)};
    const ResultsFileOutcome results = WriteResultsFile(folder.start(), survey.questions, rows, names.size());
    tally.resultsFile = results.stamp;
    tally.resultsKept = results.keptPrevious;
    return tally;
  } catch (...) {
    observer.stopped(soFar(walked), where);
    throw;
  }
}

// Keeps where a tally stopped, for a message that names the file.
class StopRecorder final : public TallyObserver {
 public:
  explicit StopRecorder(base::Bytes* failedFile) : failedFile_(failedFile) {}
  void stopped(const TallySummary&, const TallyStop& where) override {
    if (failedFile_ != nullptr) *failedFile_ = where.file;
  }

 private:
  base::Bytes* failedFile_;
};

}  // namespace

std::vector<base::DiskName> AnswerFileNames(const base::Folder& data) {
  return base::ListPlainFiles(data, kAnswerFileMask);
}

FolderTally TallyFolder(const survey::SurveyFolder& folder, const survey::Survey& survey, RespondentRows& rows,
                        TallyObserver& observer) {
  return Tally(folder, &survey, rows, observer);
}

FolderTally TallyFolder(const survey::SurveyFolder& folder, base::Bytes* failedFile) {
  RespondentRows rows;  // the summary's answers keep what they need of them
  StopRecorder recorder(failedFile);
  return Tally(folder, nullptr, rows, recorder);
}

}  // namespace tally
