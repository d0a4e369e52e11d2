#pragma once
// What the definition file's format cannot carry, told before a survey is written: the reader would take
// the file back as another survey.
#include <optional>

#include "base/bytes.h"
#include "survey/survey.h"

namespace survey {

// The text of the survey that cannot be written.
enum class DefinitionField { Title, Description, Wording, Choice };

enum class RefusalReason {
  ControlCharacter,     // a line break, Ctrl-Z or another control character would cut or end the line
  EmptyChoice,          // an empty line ends the choices: a choice after it would be lost
  ChoiceStartsWithTag,  // a choice that begins with "[R]", "[C]" or "[T]" would start a question
  ChoicesOfFreeText,    // a free-text question's lines after it are no choices
  QuestionGap,          // questions are numbered by their order in the file: a missing one shifts the rest
  TooManyQuestions,     // an eleventh question is not read
};

struct DefinitionRefusal {
  DefinitionField field = DefinitionField::Title;
  int question = 0;  // for Wording and Choice (and the question of the other reasons), from 1
  int choice = 0;    // for Choice, from 1
  RefusalReason reason = RefusalReason::ControlCharacter;
  base::Bytes message;  // one Japanese sentence (CP932) naming the field and why
};

// The first text of the survey that the definition file cannot carry, in the order of the file; none when
// DefinitionBytes writes a file that reads back as this very survey. The texts are CP932 bytes as held: a
// title or description may begin with a tag (lines 1 and 2 are taken whole), a wording may hold anything
// but control characters, and a free-text question's choices must all be empty.
std::optional<DefinitionRefusal> CheckDefinition(const Survey& survey);

}  // namespace survey
