#include "qt/qt_dialogs.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/fixed_texts.h"
#include "qt/display.h"

namespace qt {

namespace {

// Texts from files are shown as plain text, never as markup. The boxes use the proportional Gothic face
// at 12 px, the size of the system's message boxes at 96 dpi, so Japanese is drawn in a Japanese face.
void Prepare(QMessageBox& box, const platform::Bytes& caption, const platform::Bytes& message) {
  box.setFont(QtFont({platform::FontFace::Proportional, 12, false}));
  box.setWindowTitle(DisplayText(caption));
  box.setTextFormat(Qt::PlainText);
  box.setText(WithLineBreaks(DisplayText(message)));
}

}  // namespace

QWidget* QtDialogs::owner() const { return parent_ != nullptr && parent_->isVisible() ? parent_ : nullptr; }

void QtDialogs::showError(const platform::Bytes& caption, const platform::Bytes& message) {
  queue_.flush();
  QMessageBox box(owner());
  box.setIcon(QMessageBox::Critical);
  Prepare(box, caption, message);
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

bool QtDialogs::confirmYesNo(const platform::Bytes& message) {
  queue_.flush();
  QMessageBox box(owner());
  box.setIcon(QMessageBox::Question);
  Prepare(box, platform::Bytes(texts::kConfirmCaption), message);
  QPushButton* yes = box.addButton(DisplayText(texts::kYesButton), QMessageBox::YesRole);
  QPushButton* no = box.addButton(DisplayText(texts::kNoButton), QMessageBox::NoRole);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);  // Esc and closing the box answer No
  box.exec();
  return box.clickedButton() == yes;
}

}  // namespace qt
