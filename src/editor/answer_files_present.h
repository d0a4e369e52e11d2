#pragma once
// Whether a survey folder already holds answers: an answer file is matched to the definition by question
// position only, so a survey changed under it misreads them.
#include "survey/survey_folder.h"

namespace editor {

// Whether the data folder holds an answer file, as the tally lists them; false when there is no data folder.
bool HasAnswerFiles(const survey::SurveyFolder& folder);

}  // namespace editor
