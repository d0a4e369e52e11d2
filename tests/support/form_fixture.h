#pragma once
// Test helper: the real main window on headless controls, with scripted message boxes, created in a
// scratch start folder.
#include <memory>

#include "app/form1.h"
#include "support/scripted_dialogs.h"
#include "app/window_texts.h"
#include "support/scratch_folder.h"

namespace testing_support {

struct FormFixture {
  ScratchFolder folder;
  testing_support::ScriptedDialogs dialogs;
  platform::Application application{dialogs};
  app::AppState state;
  std::unique_ptr<app::TForm1> form;

  FormFixture() { application.setTitle(std::string(texts::kAppTitle)); }
  // Writes data/data0.txt (already CP932 bytes) and creates the window, as the program does at start.
  app::TForm1& start(std::string_view definition) {
    folder.write("data/data0.txt", definition);
    return startWithoutDefinition();
  }
  app::TForm1& startWithoutDefinition() {
    form = std::make_unique<app::TForm1>(state, application);
    form->create();
    return *form;
  }
};

}  // namespace testing_support
