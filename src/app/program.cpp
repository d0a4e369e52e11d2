/*
 * Builds the form on the program's state and application, then titles it.
 */
#include "app/program.h"

#include "app/window_texts.h"

namespace app {

Program::Program(platform::Dialogs& dialogs) : application_(dialogs), form_(state_, application_) {
  application_.setTitle(Bytes(texts::kAppTitle));
}

}  // namespace app
