// Fuzzes the survey definition: any bytes as data0.txt, parsed, then laid out on a fresh window. Checks
// that the questions fill rows 1..N without gaps and that the panels follow them.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "support/scripted_dialogs.h"
#include "survey/definition.h"
#include "window/app/session.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string contents(reinterpret_cast<const char*>(data), size);
  const survey::Survey survey = survey::ParseSurvey(contents);

  testing_support::ScriptedDialogs dialogs;
  window::Session program(dialogs);
  window::AppState& state = program.state();
  window::TForm1& form = program.form();
  state.survey = survey;
  form.showSurvey(survey);

  bool gap = false;
  for (int q = 1; q <= 12; ++q) {
    const survey::Question& row = state.survey.questions[q];
    if (!row.defined()) {
      gap = true;
      Check(row.text.empty());
      for (const auto& choice : row.choices) Check(choice.empty());
      if (q <= 10) Check(!form.panel(q).box->visible() || q == 1);
      continue;
    }
    Check(!gap && q <= 10);
    Check(row.kind == survey::QuestionKind::OneChoice || row.kind == survey::QuestionKind::SeveralChoices ||
          row.kind == survey::QuestionKind::FreeText);
    Check(form.panel(q).box->visible());
    Check(form.panel(q).answers->visible() == row.isFreeText());
    bool choiceGap = false;
    for (const auto& choice : row.choices) {
      if (choice.empty()) choiceGap = true;
      Check(choice.empty() || (!choiceGap && !row.isFreeText()));
    }
  }
  return 0;
}
