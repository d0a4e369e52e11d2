#pragma once
// The program as the answering window (--answer): the survey read, the window opened on it, the event loop
// run until the window is closed.
#include <optional>

#include "survey/survey_folder.h"

namespace answer_window {

// Answers the survey of `folder`, or else of the working directory; needs the QApplication. A survey that
// cannot be read is told in the error box the tally window gives, and the program ends with 1 once it is
// closed.
int RunAnsweringWindow(std::optional<survey::SurveyFolder> folder);

}  // namespace answer_window
