#include "window/app/session.h"

#include "window/app/accessible_names.h"
#include "window/app/tooltips.h"
#include "window/app/window_texts.h"

namespace window {

Session::Session(toolkit::Dialogs& dialogs) : application_(dialogs), form_(state_, application_) {
  application_.setTitle(Bytes(texts::kAppTitle));
  // What the controls tell a person's tools follows each command, FormCreate's included, however it ends.
  application_.setOnCommandEnded([this] {
    SetToolTips(form_);
    SetAccessibleNames(form_);
  });
}

}  // namespace window
