#pragma once
// The dialogs of a start from the desktop with Qt: the folder chooser opens in the home folder, and a
// folder that cannot be opened or holds no survey is reported in the program's error box. Where a sample
// survey is installed, the chooser offers a copy of it to start with; it can offer to make a new survey too.
#include <functional>
#include <optional>
#include <string>

#include "qt/sample_survey.h"
#include "toolkit/folder_dialogs.h"

class QWidget;

namespace qt {

class QtFolderDialogs : public toolkit::FolderDialogs {
 public:
  using NewSurvey = std::function<std::optional<std::string>(QWidget* parent)>;
  // The chooser offers the sample `sample` (none: no offer) and, when given, to make a new survey through
  // `newSurvey` (FolderChooser::offerNewSurvey).
  explicit QtFolderDialogs(NewSurvey newSurvey = {}, std::optional<std::string> sample = InstalledSampleFolder())
      : newSurvey_(std::move(newSurvey)), sample_(std::move(sample)) {}

  std::optional<std::string> chooseFolder() override;
  void showFolderError(const std::string& folder, int error) override;
  void showNoSurvey(const std::string& folder, const std::string& file, const std::string& reason) override;

 private:
  NewSurvey newSurvey_;
  std::optional<std::string> sample_;
};

}  // namespace qt
