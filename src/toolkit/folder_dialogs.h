#pragma once
// The dialogs of a start from the desktop, before the main window exists: the folder chooser and the boxes
// that report a folder that cannot be opened or holds no survey. The Qt layer implements them; tests script
// them.
#include <optional>
#include <string>

namespace toolkit {

class FolderDialogs {
 public:
  virtual ~FolderDialogs() = default;
  // The folder the user picks (a path in the file system's encoding), or nothing when the user cancels.
  virtual std::optional<std::string> chooseFolder() = 0;
  // Names the folder and the system's reason (an errno).
  virtual void showFolderError(const std::string& folder, int error) = 0;
  // Names the folder, the survey's file that is missing there, and why.
  virtual void showNoSurvey(const std::string& folder, const std::string& file, const std::string& reason) = 0;
};

}  // namespace toolkit
