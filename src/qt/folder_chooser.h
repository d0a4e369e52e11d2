#pragma once
// Qt's folder dialog, which also takes a folder whose name is no UTF-8 (see FolderOnDisk): the user types
// its name as it reads, or the desktop's own dialog gives it as Qt reads it, and the folder on disk is
// chosen. One folder, or several at once in Qt's own dialog.
#include <QFileDialog>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace qt {

class FolderChooser : public QFileDialog {
 public:
  // Several: Qt's own dialog, whose lists take a selection of several folders (the desktop's dialogs pick
  // one folder only).
  enum class Pick { One, Several };
  FolderChooser(const QString& title, const QString& startFolder, Pick pick = Pick::One, QWidget* parent = nullptr);

  // The folders chosen, as bytes, in the order the dialog gives them; the first alone for one.
  std::vector<std::string> chosenFolders() const;
  std::string chosen() const;

  void accept() override;
  // Ends the dialog with `folder` chosen, as if the user had picked it: a folder the program made for them.
  void choose(std::string folder);

  // Adds "新しいアンケートを作る…" beside the dialog's buttons (Qt's own dialog, then, as the desktop's takes
  // no button): it runs `make`, which asks where the new survey goes and makes it there, and a folder it
  // gives is the one chosen.
  void offerNewSurvey(std::function<std::optional<std::string>(QWidget* parent)> make);

 private:
  // The folder on disk that a path stands for when Qt finds none by it (a name that is no UTF-8).
  static std::optional<std::string> unlistedFolder(const QString& path);

  std::optional<std::vector<std::string>> chosen_;
};

}  // namespace qt
