#include "qt/qt_folder_dialogs.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <cstring>

#include "qt/display.h"
#include "qt/folder_on_disk.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_texts.h"

namespace qt {

namespace {

// Qt's folder dialog, which also takes a folder whose name is no UTF-8 (see FolderOnDisk): the user types
// its name as it reads, or the desktop's own dialog gives it as Qt reads it, and the folder on disk is
// chosen.
class FolderChooser : public QFileDialog {
 public:
  explicit FolderChooser(const QString& title) : QFileDialog(nullptr, title, QDir::homePath()) {
    setFileMode(QFileDialog::Directory);
    setOption(QFileDialog::ShowDirsOnly);
    // Qt's own dialog turns its "Choose" off for a path that does not exist as Qt reads it; a typed path
    // that names a folder on disk all the same turns it on again. (The desktop's dialog has neither.)
    auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (edit != nullptr && buttons != nullptr) {
      connect(edit, &QLineEdit::textChanged, this, [this, buttons] {
        for (QAbstractButton* button : buttons->buttons()) {
          if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole && !button->isEnabled()) {
            button->setEnabled(unlistedFolder().has_value());
          }
        }
      });
    }
  }

  // The folder chosen, as bytes.
  std::string chosen() const { return chosen_.value_or(QFile::encodeName(selectedFiles().value(0)).toStdString()); }

  void accept() override {
    chosen_ = unlistedFolder();
    if (chosen_) {
      QDialog::accept();  // Qt's own check would find no such folder
    } else {
      QFileDialog::accept();
    }
  }

 private:
  // The folder on disk that the path stands for when Qt finds none by it (a name that is no UTF-8).
  std::optional<std::string> unlistedFolder() const {
    const QString path = selectedFiles().value(0);
    if (path.isEmpty() || QFileInfo::exists(path)) return std::nullopt;
    return FolderOnDisk(path);
  }

  std::optional<std::string> chosen_;
};

}  // namespace

std::optional<std::string> QtFolderDialogs::chooseFolder() {
  FolderChooser chooser(DisplayText(texts::kChooserTitle));
  if (chooser.exec() != QDialog::Accepted) return std::nullopt;
  return chooser.chosen();
}

namespace {

QString FolderName(const std::string& folder) { return QFile::decodeName(QByteArray::fromStdString(folder)); }

}  // namespace

void QtFolderDialogs::showFolderError(const std::string& folder, int error) {
  // The system's reason in the user's language, as the C library gives it once Qt has set the locale.
  const QString text = DisplayText(texts::kFolderErrorPrefix) + FolderName(folder) +
                       DisplayText(texts::kFolderErrorSuffix) + QLatin1Char('\n') +
                       QString::fromLocal8Bit(std::strerror(error));
  ShowErrorBox(nullptr, DisplayText(texts::kFolderErrorCaption), text);
}

void QtFolderDialogs::showNoSurvey(const std::string& folder, const std::string& file, const std::string& reason) {
  const QString text = DisplayText(texts::kFolderErrorPrefix) + FolderName(folder) +
                       DisplayText(texts::kNoSurveySuffix) + QLatin1Char('\n') + QString::fromStdString(file) +
                       QStringLiteral(": ") + QString::fromLocal8Bit(reason);
  ShowErrorBox(nullptr, DisplayText(texts::kFolderErrorCaption), text);
}

}  // namespace qt
