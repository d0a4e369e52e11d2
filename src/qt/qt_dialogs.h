#pragma once
// The program's message boxes as real Qt boxes. Before a box opens, the window is brought up to date, so
// that it shows what the command has done so far.
#include "toolkit/dialogs.h"
#include "qt/peers.h"

class QWidget;

namespace qt {

class QtDialogs : public platform::Dialogs {
 public:
  explicit QtDialogs(FlushQueue& queue) : queue_(queue) {}
  // The boxes are centred over this window once it is on screen.
  void setParentWindow(QWidget* window) { parent_ = window; }

  void showError(const platform::Bytes& caption, const platform::Bytes& message) override;
  bool confirmYesNo(const platform::Bytes& message) override;

 private:
  QWidget* owner() const;

  FlushQueue& queue_;
  QWidget* parent_ = nullptr;
};

}  // namespace qt
