#pragma once
// The dialogs of a start from the desktop with Qt: the folder chooser opens in the home folder, and a
// folder that cannot be opened or holds no survey is reported in the program's error box.
#include "toolkit/folder_dialogs.h"

namespace qt {

class QtFolderDialogs : public toolkit::FolderDialogs {
 public:
  std::optional<std::string> chooseFolder() override;
  void showFolderError(const std::string& folder, int error) override;
  void showNoSurvey(const std::string& folder, const std::string& file, const std::string& reason) override;
};

}  // namespace qt
