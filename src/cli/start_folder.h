#pragma once
// Settling the start folder the user named, and whether it holds a survey, before any window opens.
#include <optional>
#include <string>
#include <vector>

#include "survey/survey_folder.h"

namespace cli {

// Opens the folder the user named as the start folder. A folder named data (in any letter case) that holds
// no data folder is the data folder itself, picked by the user: its parent is the start folder, and it is
// that folder's data folder even where a differently cased twin lies beside it. Raises FileError when a
// folder cannot be opened.
survey::SurveyFolder OpenStartFolder(const std::string& folder);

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
