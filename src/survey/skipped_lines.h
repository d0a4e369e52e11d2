#pragma once
// The lines of a definition that look like a question or a choice but that its reading passes over, for a
// notice to the person who wrote it. The reading itself is left as it is: a line it takes is never listed.
#include <cstddef>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "survey/survey.h"
#include "survey/survey_folder.h"

namespace survey {

enum class SkipReason {
  TagForm,          // a tag in full-width letters, in lower case or after spaces
  LineThree,        // a question on line 3, which is not read
  ExtraQuestion,    // a question after the tenth, and the lines of its block
  ExtraChoice,      // a sixth or later choice
  AfterEmptyLine,   // a line after the empty line that ended the choices
  AfterFreeText,    // a line after a free-text question
  BeforeQuestions,  // a line between line 4 and the first question
};

struct SkippedLine {
  std::size_t number = 0;  // from 1
  // The line as read (CP932; a definition saved as UTF-8 converted where it can be), one of more than 40
  // characters shortened in its middle ("…").
  base::Bytes text;
  SkipReason reason = SkipReason::TagForm;
  bool operator==(const SkippedLine&) const = default;
};

// The skipped lines of the definition's bytes that hold more than spaces, in order. A definition saved as
// UTF-8 (base::IsUtf8RatherThanCp932) is read the same way, its lines looked at in CP932.
std::vector<SkippedLine> SkippedLines(std::string_view contents);

// "N行目：「…」は…" for one line.
base::Bytes SkippedLineNotice(const SkippedLine& line);

// The notice of a definition's skipped lines, its lines joined by CR as in the program's boxes: a heading,
// then a line each, the first `kListedSkippedLines` only.
inline constexpr std::size_t kListedSkippedLines = 20;
base::Bytes SkippedLinesNotice(const std::vector<SkippedLine>& lines);

// A survey as ReadSurvey gives it, and the lines its reading skipped.
struct CheckedSurvey {
  Survey survey;
  std::vector<SkippedLine> skipped;
};
CheckedSurvey ReadCheckedSurvey(const SurveyFolder& folder);

}  // namespace survey
