#pragma once
// The program's working state: the survey, the respondents of the last tally run, the start
// folder and the question the enlarged view shows. One instance lives from start-up to exit (main owns
// it); tests make their own.
#include <cstdint>
#include <optional>

#include "base/bytes.h"
#include "survey/survey.h"
#include "survey/survey_folder.h"
#include "tally/read_ledger.h"
#include "tally/respondent_rows.h"

namespace window {

using base::Bytes;

struct AppState {
  // The survey as the definition gave it at start-up, read once: its title and description name it in the
  // report, its questions are the QuestionTable the panels, the tally and the results file follow. Empty
  // when the definition could not be read.
  survey::Survey survey;
  tally::RespondentRows RespondentTable;
  // The start folder, held open: the folder the program was started on, else the working directory at
  // start-up. None when it could not be opened: every command that would touch the survey then refuses
  // with the start-up's error rather than act on some other folder.
  std::optional<survey::SurveyFolder> StartDir;
  std::int32_t CurrentQuestion = 0;
  // The answer files of the last tally that wrote its results file; none before the first. Only these,
  // unchanged, are deleted.
  std::optional<tally::ReadLedger> lastTally;
  // Whether the last tally read its files but could not write the results file: nothing it read may go.
  bool lastResultsUnsaved = false;
};

}  // namespace window
