#pragma once
// A survey written as its definition file "data0.txt": what the reader takes back as that survey.
#include "base/bytes.h"
#include "survey/survey.h"

namespace survey {

// The definition file's bytes: line 1 the title, line 2 the description, line 3 empty; then each question
// as its tag and wording ("[R]…", "[C]…", "[T]…"), a choice question's choices on the lines right after
// it, and an empty line after each question. Every line ends with CR LF; the texts are written as held
// (CP932). For a survey that CheckDefinition accepts, ParseSurvey gives that survey back.
base::Bytes DefinitionBytes(const Survey& survey);

}  // namespace survey
