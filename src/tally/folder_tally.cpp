#include "tally/folder_tally.h"

#include <optional>

#include "base/encoding_guess.h"
#include "base/files.h"
#include "survey/definition.h"
#include "tally/answer_files.h"
#include "tally/answer_walk.h"
#include "tally/results_file.h"
#include "tally/running_totals.h"

namespace tally {

namespace {

using Step = TallyStop::Step;

// Where a tally at `step` stopped, named as the user knows the file; the answer file is the one walked.
TallyStop StopAt(Step step, const std::vector<base::DiskName>& names, std::size_t walked) {
  const base::Bytes dataFolder(survey::kDataFolderName);
  switch (step) {
    case Step::Definition:
      return {step, base::Bytes(survey::kDefinitionPath)};
    case Step::AnswerFile:
      return {step, dataFolder + "/" + names[walked].bytes(), walked};
    case Step::ResultsFile:
      return {step, base::Bytes(kResultsFileName)};
    case Step::DataFolder:
      break;
  }
  return {step, dataFolder};
}

// For a total: the answer files read (by identity) go to `read`; those `leaveOut` holds are read but not
// tallied, and no results file is written.
struct ForTotal {
  FilesRead* read = nullptr;
  const CountedInTotal* leaveOut = nullptr;
};

// One tally, the survey given or (when `given` is none) read once the data folder is open. Only the step
// is kept as the tally goes: the name of the file in hand is made when it stops, not once a file.
TallyOutcome Tally(const survey::SurveyFolder& folder, const survey::Survey* given, RespondentRows& rows,
                   TallyObserver& observer, ForTotal total = {}) {
  Step step = Step::DataFolder;
  std::vector<base::DiskName> names;
  std::optional<survey::Survey> read;
  const survey::Survey* definition = given;
  std::optional<RunningTotals> run;
  std::size_t walked = 0;
  std::size_t tallied = 0;  // the files walked into the run: all but those left out
  try {
    TallyOutcome tally;
    // The data folder first: a folder without one is told as such, not as a definition that is missing.
    const std::shared_ptr<const base::Folder> data = folder.openData();
    if (definition == nullptr) {
      step = Step::Definition;
      read = survey::ReadSurvey(folder);
      tally.definitionSavedAsUtf8 = read->savedAsUtf8;
      definition = &*read;
      step = Step::DataFolder;
    }

    if (total.read != nullptr) *total.read = {data->identity(), {}};
    names = AnswerFileNames(*data);
    observer.listed(data, names);
    rows.clear(names.size());
    run.emplace(rows);

    AnswerFileReader reader(data, names);
    step = Step::AnswerFile;
    for (; walked < names.size(); ++walked) {
      observer.reading(walked);
      std::string& contents = reader.next();
      observer.read(walked, reader.stamp());
      const FileIdentity identity = IdentityOf(reader.stamp());
      if (total.leaveOut != nullptr && total.leaveOut->holdsFile(identity)) continue;
      if (total.read != nullptr) total.read->files.push_back(identity);
      if (base::IsUtf8RatherThanCp932(contents)) tally.answersSavedAsUtf8.add(names[walked]);
      run->startRow();
      WalkAnswerContents(contents, *run);
      ++tallied;
    }
    step = Step::DataFolder;
    tally.figures = SummarizeTally(*definition, *run, tallied);
    observer.walked(tally.figures);
    if (total.leaveOut != nullptr) return tally;

    step = Step::ResultsFile;
    const ResultsFileOutcome results = WriteResultsFile(folder.start(), definition->questions, rows, names.size());
    tally.resultsFile = results.stamp;
    tally.resultsKept = results.keptPrevious;
    return tally;
  } catch (...) {
    // What the run gathered so far, by the survey in hand; nothing before the answer files.
    const ResultFigures soFar = run ? SummarizeTally(*definition, *run, tallied) : ResultFigures();
    observer.stopped(soFar, StopAt(step, names, walked));
    throw;
  }
}

// Keeps where a tally stopped, for a message that names the file.
class StopRecorder final : public TallyObserver {
 public:
  explicit StopRecorder(base::Bytes* failedFile) : failedFile_(failedFile) {}
  void stopped(const ResultFigures&, const TallyStop& where) override {
    if (failedFile_ != nullptr) *failedFile_ = where.file;
  }

 private:
  base::Bytes* failedFile_;
};

}  // namespace

std::vector<base::DiskName> AnswerFileNames(const base::Folder& data) {
  return base::ListPlainFiles(data, kAnswerFileMask);
}

TallyOutcome TallyFolder(const survey::SurveyFolder& folder, const survey::Survey& survey, RespondentRows& rows,
                         TallyObserver& observer) {
  return Tally(folder, &survey, rows, observer);
}

TallyOutcome TallyFolder(const survey::SurveyFolder& folder, base::Bytes* failedFile) {
  RespondentRows rows;  // the summary's answers keep what they need of them
  return TallyFolder(folder, rows, failedFile);
}

TallyOutcome TallyFolder(const survey::SurveyFolder& folder, RespondentRows& rows, base::Bytes* failedFile,
                         FilesRead* read) {
  StopRecorder recorder(failedFile);
  return Tally(folder, nullptr, rows, recorder, {read, nullptr});
}

ResultFigures TallyUncounted(const survey::SurveyFolder& folder, const CountedInTotal& counted, RespondentRows& rows,
                             FilesRead& read, base::Bytes* failedFile) {
  StopRecorder recorder(failedFile);
  return Tally(folder, nullptr, rows, recorder, {&read, &counted}).figures;
}

}  // namespace tally
