/*
 * Builds the definition file in memory, leaving out without a word what the format cannot hold, so
 * SaveDefinition runs CheckDefinition first.
 */
#include "survey/definition_writer.h"

namespace survey {

namespace {

void AppendLine(base::Bytes& out, std::string_view line) {
  out += line;
  out += "\r\n";
}

}  // namespace

base::Bytes DefinitionBytes(const Survey& survey) {
  base::Bytes out;
  AppendLine(out, survey.title);
  AppendLine(out, survey.description);
  AppendLine(out, {});
  for (int q = 1; q <= kQuestions && survey.questions[q].defined(); ++q) {
    const Question& question = survey.questions[q];
    out += '[';
    out += KindLetter(question.kind);
    out += ']';
    AppendLine(out, question.text);
    if (!question.isFreeText()) {
      for (const base::Bytes& choice : question.choices) {
        // Choices "A", "", "C" write only "A": an empty line would end the list on reading.
        if (choice.empty()) break;
        AppendLine(out, choice);
      }
    }
    AppendLine(out, {});
  }
  return out;
}

}  // namespace survey
