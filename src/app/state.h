#pragma once
// The program's working state: the survey's questions, the respondents of the last tally run, the start
// folder and the question the enlarged view shows. One instance lives from start-up to exit (main owns
// it); tests make their own.
#include <cstdint>
#include <optional>

#include "base/bytes.h"
#include "survey/survey.h"
#include "tally/respondent_rows.h"
#include "tally/tallied_files.h"

namespace window {

using base::Bytes;

struct AppState {
  survey::QuestionTable QuestionTable;
  tally::RespondentRows RespondentTable;
  Bytes StartDir;
  std::int32_t CurrentQuestion = 0;
  // The answer files of the last tally that wrote its results file; none before the first. Only these,
  // unchanged, are deleted.
  std::optional<tally::TalliedFiles> lastTally;
};

}  // namespace window
