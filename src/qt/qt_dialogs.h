#pragma once
// The program's message boxes as real Qt boxes. Before a box opens, the window is brought up to date, so
// that it shows what the command has done so far.
#include "qt/peers.h"
#include "toolkit/dialogs.h"

class QMessageBox;
class QString;
class QWidget;

namespace qt {

// Every box of the program looks alike: texts shown as plain text, never as markup, in the proportional
// Gothic face at 12 px (the size of the system's message boxes at 96 dpi), so Japanese is drawn in a
// Japanese face.
void PrepareBox(QMessageBox& box, const QString& caption, const QString& text);
// The standard error box: error icon, OK button.
void ShowErrorBox(QWidget* parent, const QString& caption, const QString& text);

class QtDialogs : public toolkit::Dialogs {
 public:
  explicit QtDialogs(FlushQueue& queue) : queue_(queue) {}
  // The boxes are centred over this window once it is on screen.
  void setParentWindow(QWidget* window) { parent_ = window; }

  void showError(const base::Bytes& caption, const base::Bytes& message) override;
  void showInformation(const base::Bytes& caption, const base::Bytes& message) override;
  bool confirmYesNo(const base::Bytes& message) override;
  std::size_t ask(const base::Bytes& message, const std::vector<base::Bytes>& buttons) override;
  // Qt's own folder dialog, whose lists take a selection of several folders.
  std::vector<std::string> chooseFolders(const std::string& startFolder) override;
  // A sign drawn as a tooltip at the foot of the window, for a few seconds (qt/done_sign.h).
  void showDone(const base::Bytes& message) override;

 private:
  QWidget* owner() const;

  FlushQueue& queue_;
  QWidget* parent_ = nullptr;
};

}  // namespace qt
