#include "qt/folder_chooser.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "qt/display.h"
#include "qt/folder_on_disk.h"
#include "qt/qt_texts.h"

namespace qt {

FolderChooser::FolderChooser(const QString& title, const QString& startFolder, Pick pick, QWidget* parent)
    : QFileDialog(parent, title, startFolder) {
  setFileMode(QFileDialog::Directory);
  setOption(QFileDialog::ShowDirsOnly);
  if (pick == Pick::Several) {
    setOption(QFileDialog::DontUseNativeDialog);  // builds Qt's own widgets, whose lists are found by name
    for (const char* name : {"listView", "treeView"}) {
      if (auto* view = findChild<QAbstractItemView*>(QString::fromLatin1(name))) {
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
      }
    }
  }
  // Qt's own dialog turns its "Choose" off for a path that does not exist as Qt reads it; a typed path that
  // names a folder on disk all the same turns it on again. (The desktop's dialog has neither.)
  auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  if (edit != nullptr && buttons != nullptr) {
    connect(edit, &QLineEdit::textChanged, this, [this, buttons] {
      for (QAbstractButton* button : buttons->buttons()) {
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole && !button->isEnabled()) {
          button->setEnabled(unlistedFolder(selectedFiles().value(0)).has_value());
        }
      }
    });
  }
}

std::string FolderChooser::chosen() const {
  const std::vector<std::string> folders = chosenFolders();
  return folders.empty() ? std::string() : folders.front();
}

std::vector<std::string> FolderChooser::chosenFolders() const {
  if (chosen_) return *chosen_;
  std::vector<std::string> folders;
  for (const QString& path : selectedFiles()) folders.push_back(QFile::encodeName(path).toStdString());
  return folders;
}

void FolderChooser::accept() {
  // Qt's own check would find no folder by a name that is no UTF-8: every such folder is taken back to the
  // one on disk first, and Qt checks the rest as ever.
  std::vector<std::string> folders;
  bool unlisted = false;
  for (const QString& path : selectedFiles()) {
    if (path.isEmpty() || QFileInfo::exists(path)) {
      folders.push_back(QFile::encodeName(path).toStdString());
    } else if (const std::optional<std::string> folder = unlistedFolder(path)) {
      folders.push_back(*folder);
      unlisted = true;
    } else {
      unlisted = false;
      break;
    }
  }
  if (unlisted) {
    chosen_ = std::move(folders);
    QDialog::accept();
  } else {
    chosen_.reset();
    QFileDialog::accept();
  }
}

void FolderChooser::choose(std::string folder) {
  chosen_ = std::vector<std::string>{std::move(folder)};
  QDialog::accept();
}

void FolderChooser::offerNewSurvey(std::function<std::optional<std::string>(QWidget* parent)> make) {
  setOption(QFileDialog::DontUseNativeDialog);
  auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  if (buttons == nullptr) return;
  QPushButton* button = buttons->addButton(DisplayText(texts::kNewSurveyButton), QDialogButtonBox::ActionRole);
  connect(button, &QPushButton::clicked, this, [this, make = std::move(make)] {
    if (const std::optional<std::string> made = make(this)) {
      chosen_ = std::vector<std::string>{*made};
      QDialog::accept();
    }
  });
}

std::optional<std::string> FolderChooser::unlistedFolder(const QString& path) {
  if (path.isEmpty() || QFileInfo::exists(path)) return std::nullopt;
  return FolderOnDisk(path);
}

}  // namespace qt
