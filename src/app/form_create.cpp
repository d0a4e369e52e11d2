// Window creation: the start-up steps, then the survey definition.
#include "app/form1.h"
#include "base/errors.h"
#include "base/files.h"
#include "survey/definition_loader.h"
#include "tally/answer_files.h"

namespace app {

void TForm1::FormCreate() {
  for (int n = 1; n <= 10; ++n) {
    for (Label* count : panel(n).count) count->hide();
  }
  for (int n = 1; n <= 10; ++n) {
    for (Label* bar : panel(n).bar) bar->hide();
  }
  Button4->hide();
  Button5->hide();
  Button6->hide();
  GroupBox11->hide();
  state.CurrentQuestion = 1;
  try {
    state.StartDir = platform::GetCurrentDir();
  } catch (const platform::FileError&) {
    tally::ThrowStartFolderUnknown();  // StartDir stays empty: the commands refuse with the same box
  }
  panel(1).box->hide();
  survey::LoadSurveyDefinition(*this);
}

}  // namespace app
