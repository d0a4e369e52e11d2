#pragma once
// The program on its headless controls: the working state, the application object titled "Torivo 3
// 集計用紙", and the main window. The entry, the tests, the benchmark and the fuzz targets all start the
// program this way; only the message boxes (real or scripted) and the start folder differ.
#include <optional>

#include "toolkit/application.h"
#include "toolkit/dialogs.h"
#include "window/app/form1.h"
#include "window/app/state.h"

namespace window {

class Session {
 public:
  // Builds the window's controls; nothing is read yet, so a display can attach its peers first. After each
  // command the window brings its controls' tooltips and names for a screen reader up to date.
  explicit Session(toolkit::Dialogs& dialogs);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Creates the window on `folder`, or else on the working directory: FormCreate, with a failure shown in
  // the error box and the window left as far as it got.
  void start(std::optional<survey::SurveyFolder> folder = std::nullopt) {
    state_.StartDir = std::move(folder);
    form_.create();
  }

  TForm1& form() { return form_; }
  AppState& state() { return state_; }
  const AppState& state() const { return state_; }
  toolkit::Application& application() { return application_; }

 private:
  AppState state_;
  toolkit::Application application_;
  TForm1 form_;
};

}  // namespace window
