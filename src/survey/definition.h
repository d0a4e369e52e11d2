#pragma once
// The survey definition "data/data0.txt": line 1 the title, line 2 the description, line 3 unused; from
// line 4 on a line that starts with "[R]", "[C]" or "[T]" is a question, whose choices (at most five) are
// the lines right after it up to an empty line or the next question. At most ten questions are taken.
#include <string>
#include <string_view>

#include "survey/survey.h"
#include "survey/survey_folder.h"

namespace survey {

// The definition file in the data folder, and as the user knows it from the start folder.
inline constexpr std::string_view kDefinitionName = "data0.txt";
inline constexpr std::string_view kDefinitionPath = "data/data0.txt";

// The kind tag a line starts with ("[R]", "[C]" or "[T]", compared exactly), which makes it a question line
// from line 4 on; empty for none.
std::string_view QuestionTagOf(std::string_view line);

// The survey the file's bytes define (split into lines in place: `contents` is left rewritten).
Survey ParseSurvey(std::string& contents);

// The bytes of the survey folder's definition file; raises FileError (or NameClashError) when it cannot be
// read.
std::string ReadDefinitionBytes(const SurveyFolder& folder);

// Reads and parses the definition of the survey folder; raises FileError (or NameClashError) when it cannot
// be read.
Survey ReadSurvey(const SurveyFolder& folder);

}  // namespace survey
