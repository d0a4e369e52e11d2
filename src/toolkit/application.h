#pragma once
// The application object: its title, and the dispatcher that runs an event handler and reports an error
// it raises in the standard error box, after which the program carries on.
#include <functional>

#include "base/bytes.h"
#include "toolkit/dialogs.h"

namespace toolkit {

// Tells the user that a command is running (the busy pointer): started when a handler is dispatched, ended
// when it returns or, on an error, before the error box appears.
class BusyIndicator {
 public:
  virtual ~BusyIndicator() = default;
  virtual void commandStarted() = 0;
  virtual void commandEnded() = 0;
};

class Application {
 public:
  explicit Application(Dialogs& dialogs) : dialogs_(dialogs) {}

  const base::Bytes& title() const { return title_; }
  void setTitle(base::Bytes title) { title_ = std::move(title); }
  Dialogs& dialogs() { return dialogs_; }
  void setBusyIndicator(BusyIndicator* busy) { busy_ = busy; }
  // Runs when a dispatched handler ends, however it ends, before any error box: where a window brings what
  // its controls tell beyond their texts (tooltips, names for a screen reader) up to date with the command.
  void setOnCommandEnded(std::function<void()> onEnded) { onCommandEnded_ = std::move(onEnded); }

  // Runs the handler; an error it raises ends it and is shown in the error box captioned with the title.
  // Returns false when the handler ended on an error.
  bool dispatch(const std::function<void()>& handler);

  // Whether a dispatched handler is running, its error box included: a dialog it opened runs a loop of its
  // own, in which nothing else may start a command.
  bool commandRunning() const { return running_ > 0; }
  // Runs when the outermost dispatched handler has returned and its error box has closed: where work that
  // waited for the commands catches up.
  void setOnIdle(std::function<void()> onIdle) { onIdle_ = std::move(onIdle); }

 private:
  Dialogs& dialogs_;
  BusyIndicator* busy_ = nullptr;
  std::function<void()> onCommandEnded_;
  std::function<void()> onIdle_;
  int running_ = 0;
  base::Bytes title_;
};

}  // namespace toolkit
