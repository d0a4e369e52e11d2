// Fuzzes the survey definition: any bytes as data0.txt, laid out on a fresh window. Checks that the
// questions fill rows 1..N without gaps and that the panels follow them.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/form1.h"
#include "support/scripted_dialogs.h"
#include "base/files.h"
#include "survey/definition_loader.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<platform::Bytes> lines;
  lines.resize(platform::SplitTextLines(bytes, lines));

  testing_support::ScriptedDialogs dialogs;
  platform::Application application(dialogs);
  app::AppState state;
  app::TForm1 form(state, application);
  survey::ApplySurveyDefinition(form, lines);

  bool gap = false;
  for (int q = 1; q <= 12; ++q) {
    const app::QuestionRow& row = state.QuestionTable[static_cast<std::size_t>(q)];
    if (row.kind.empty()) {
      gap = true;
      Check(row.text.empty());
      for (const auto& choice : row.choices) Check(choice.empty());
      if (q <= 10) Check(!form.panel(q).box->visible() || q == 1);
      continue;
    }
    Check(!gap && q <= 10);
    Check(row.kind == "R" || row.kind == "C" || row.kind == "T");
    Check(form.panel(q).box->visible());
    Check(form.panel(q).answers->visible() == (row.kind == "T"));
    bool choiceGap = false;
    for (const auto& choice : row.choices) {
      if (choice.empty()) choiceGap = true;
      Check(choice.empty() || (!choiceGap && row.kind != "T"));
    }
  }
  return 0;
}
