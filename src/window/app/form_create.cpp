// Window creation: the start-up steps, then the survey definition; or the same for a survey being edited.
#include "survey/definition.h"
#include "survey/skipped_lines.h"
#include "survey/survey_folder.h"
#include "window/app/form1.h"

namespace window {

void TForm1::startUpControls() {
  for (int n = 1; n <= survey::kQuestions; ++n) {
    for (int row = 1; row <= survey::kChoices; ++row) {
      panel(n).countOf(row).hide();
      panel(n).barOf(row).hide();
    }
  }
  Button4->hide();
  Button5->hide();
  Button6->hide();
  GroupBox11->hide();
  state.CurrentQuestion = 1;
}

void TForm1::FormCreate() {
  startUpControls();
  // A working directory that is gone raises the start-up's error and leaves StartDir empty: the commands
  // refuse with the same box.
  if (!state.StartDir) state.StartDir.emplace(survey::WorkingDirectoryFolder());
  panel(1).box->hide();
  readDefinition();
}

void TForm1::readDefinition() {
  // Read whole before anything changes: a definition that cannot be read leaves the window as it is.
  survey::CheckedSurvey checked = survey::ReadCheckedSurvey(*state.StartDir);
  state.survey = std::move(checked.survey);
  showSurvey(state.survey);
  definitionNotice_ = Utf8Notice();
  if (state.survey.savedAsUtf8) definitionNotice_.add(base::DiskName(std::string(survey::kDefinitionName)));
  skippedLines_ = std::move(checked.skipped);
  offerMenuItems();
}

// As FormCreate lays it out, from a survey held rather than read: nothing is tallied here.
void TForm1::preview(const survey::Survey& survey) {
  startUpControls();
  panel(1).box->hide();
  state.survey = survey;
  showSurvey(state.survey);
}

}  // namespace window
