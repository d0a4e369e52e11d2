#pragma once
// Settling the start folder the user named, and whether it holds a survey, before any window opens.
#include <optional>
#include <string>
#include <vector>

#include "survey/survey_folder.h"

namespace cli {

// The folder the user named, opened as the start folder (the survey layer's, which the window's menu uses too).
using survey::OpenStartFolder;

// Why a folder holds no survey: its definition (as the user knows it from the start folder) cannot be
// read, for the system's reason (an errno; 0: it is no regular file) or because several names that differ
// only in letter case could be meant.
struct MissingSurvey {
  std::string file;
  int error = 0;
  std::vector<std::string> clashingNames;

  // The reason in the C library's words (in the language of the locale in force).
  std::string reason() const;
};

// None when the survey's definition can be read.
std::optional<MissingSurvey> MissingSurveyOf(const survey::SurveyFolder& folder);

}  // namespace cli
