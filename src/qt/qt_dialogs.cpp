#include "qt/qt_dialogs.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <string_view>

#include "base/text.h"
#include "qt/busy_pointer.h"
#include "qt/display.h"
#include "qt/done_sign.h"
#include "qt/folder_chooser.h"
#include "qt/qt_texts.h"

namespace qt {

namespace {

// The box's text. A message longer than the display takes (a value line of megabytes in the "no whole
// number" error) keeps its end, which says what went wrong: its beginning and its end are shown, with
// "…" between them.
QString BoxText(std::string_view message) {
  const base::MiddleCut cut = base::CutMiddle(message, kMaxDisplayChars);
  if (!cut.cuts()) return DisplayText(message);
  return DisplayText(message.substr(0, cut.headEnd)) + QChar(0x2026) + DisplayText(message.substr(cut.tailStart));
}

void Prepare(QMessageBox& box, const base::Bytes& caption, const base::Bytes& message) {
  PrepareBox(box, DisplayText(caption), WithLineBreaks(BoxText(message)));
}

}  // namespace

void PrepareBox(QMessageBox& box, const QString& caption, const QString& text) {
  box.setFont(QtFont({toolkit::FontFace::Proportional, 12, false}));
  box.setWindowTitle(caption);
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
}

namespace {

// A box with an icon and the OK button alone, as the error and the information box are.
void ShowOkBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text) {
  QMessageBox box(parent);
  box.setIcon(icon);
  PrepareBox(box, caption, text);
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

}  // namespace

void ShowErrorBox(QWidget* parent, const QString& caption, const QString& text) {
  ShowOkBox(parent, QMessageBox::Critical, caption, text);
}

QWidget* QtDialogs::owner() const { return parent_ != nullptr && parent_->isVisible() ? parent_ : nullptr; }

void QtDialogs::showError(const base::Bytes& caption, const base::Bytes& message) {
  queue_.flush();
  ShowErrorBox(owner(), DisplayText(caption), WithLineBreaks(BoxText(message)));
}

void QtDialogs::showInformation(const base::Bytes& caption, const base::Bytes& message) {
  queue_.flush();
  const NormalPointer pointer;  // the box comes at the end of a command
  ShowOkBox(owner(), QMessageBox::Information, DisplayText(caption), WithLineBreaks(BoxText(message)));
}

bool QtDialogs::confirmYesNo(const base::Bytes& message) {
  queue_.flush();
  const NormalPointer pointer;  // the question comes in the middle of a command
  QMessageBox box(owner());
  box.setIcon(QMessageBox::Question);
  Prepare(box, base::Bytes(texts::kConfirmCaption), message);
  QPushButton* yes = box.addButton(DisplayText(texts::kYesButton), QMessageBox::YesRole);
  QPushButton* no = box.addButton(DisplayText(texts::kNoButton), QMessageBox::NoRole);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);  // Esc and closing the box answer No
  box.exec();
  return box.clickedButton() == yes;
}

std::size_t QtDialogs::ask(const base::Bytes& message, const std::vector<base::Bytes>& buttons) {
  queue_.flush();
  const NormalPointer pointer;  // the question comes in the middle of a command
  QMessageBox box(owner());
  box.setIcon(QMessageBox::Question);
  Prepare(box, base::Bytes(texts::kConfirmCaption), message);
  std::vector<QPushButton*> pushButtons;
  for (std::size_t index = 0; index < buttons.size(); ++index) {
    const bool last = index + 1 == buttons.size();
    pushButtons.push_back(
        box.addButton(DisplayText(buttons[index]), last ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
  }
  if (pushButtons.empty()) return 0;
  box.setDefaultButton(pushButtons.front());
  box.setEscapeButton(pushButtons.back());  // Esc and closing the box answer with the last button
  box.exec();
  for (std::size_t index = 0; index < pushButtons.size(); ++index) {
    if (box.clickedButton() == pushButtons[index]) return index;
  }
  return pushButtons.size() - 1;
}

std::vector<std::string> QtDialogs::chooseFolders(const std::string& startFolder) {
  queue_.flush();
  const NormalPointer pointer;
  FolderChooser chooser(DisplayText(texts::kCombineChooserTitle),
                        QFile::decodeName(QByteArray::fromStdString(startFolder)), FolderChooser::Pick::Several,
                        owner());
  if (chooser.exec() != QDialog::Accepted) return {};
  return chooser.chosenFolders();
}

void QtDialogs::showDone(const base::Bytes& message) {
  queue_.flush();
  if (parent_ == nullptr || !parent_->isVisible()) return;
  // Over the middle of the window's foot, where the buttons are: near what the user just did, and gone
  // after a while or at the next key or click. The window's own pixels stay as they are.
  constexpr int kShownMilliseconds = 4000;
  // Measured on the window as it stands on the screen, which is the scroll area where the window scrolls.
  const QWidget* shown = parent_->window();
  const QPoint at = shown->mapToGlobal(QPoint(shown->width() / 2, shown->height() * 3 / 4));
  ShowDoneSign(parent_, DisplayText(message), at, kShownMilliseconds);
}

}  // namespace qt
