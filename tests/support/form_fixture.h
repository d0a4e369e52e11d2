#pragma once
// Test helper: the program on headless controls, with scripted message boxes, started in a scratch start
// folder; deleted answer files go to a scratch trash.
#include <string_view>

#include "support/scratch_folder.h"
#include "support/scratch_trash.h"
#include "support/scripted_dialogs.h"
#include "window/app/session.h"

namespace testing_support {

struct FormFixture {
  ScratchTrash trash;  // first: the start folder's scratch folder is the working directory
  ScratchFolder folder;
  ScriptedDialogs dialogs;
  window::Session program{dialogs};
  window::AppState& state = program.state();
  window::TForm1* form = &program.form();

  // Writes data/data0.txt (already CP932 bytes) and creates the window, as the program does at start.
  window::TForm1& start(std::string_view definition) {
    folder.write("data/data0.txt", definition);
    return startWithoutDefinition();
  }
  window::TForm1& startWithoutDefinition() {
    program.start();
    return *form;
  }
};

}  // namespace testing_support
