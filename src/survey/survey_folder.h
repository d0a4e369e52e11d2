#pragma once
// Where a survey lives: the start folder, held open, with the results file, and in it the data folder
// "data" with the definition and the answer files. Surveys copied from Windows, where names ignore letter
// case, arrive as "DATA" or "Data0.TXT": a name is found as Windows would find it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/folder.h"

namespace survey {

inline constexpr std::string_view kDataFolderName = "data";

class SurveyFolder {
 public:
  // The start folder; its data folder is looked up by name whenever it is opened (FindEntry).
  explicit SurveyFolder(std::shared_ptr<const base::Folder> start);
  // The start folder whose data folder the user named: that one, never a differently cased twin beside it.
  SurveyFolder(std::shared_ptr<const base::Folder> start, base::Bytes dataName);

  const base::Folder& start() const { return *start_; }
  // Opens the data folder as it is now. Raises FileError when it cannot be opened (FileNotFound when there is
  // none), NameClashError when several names could be meant.
  std::shared_ptr<const base::Folder> openData() const;
  // The same, the data folder made first when there is none, for writing a definition. An entry at its name
  // that is no folder (a file, a link that leads nowhere) is left as it is, and the open fails.
  std::shared_ptr<const base::Folder> openOrMakeData() const;

 private:
  std::shared_ptr<const base::Folder> start_;
  std::optional<base::Bytes> dataName_;
};

// The entry of `folder` called `name` (lower case): that very name when it is there, otherwise the one name
// that matches without regard to letter case. When none does, `name` itself, whose use then fails as a
// missing file does. Raises NameClashError when two or more match.
base::Bytes FindEntry(const base::Folder& folder, std::string_view name);

// Opens the folder the user named (a path in the file system's encoding) as a survey's start folder. A
// folder named data (in any letter case) that holds no data folder is the data folder itself, picked by the
// user: its parent is the start folder, and it is that folder's data folder even where a differently cased
// twin lies beside it. Raises FileError when a folder cannot be opened.
SurveyFolder OpenStartFolder(const std::string& folder);

// The working directory as the start folder, for a window started without one. Raises the start-up's error
// (base::ThrowStartFolderUnknown) when the working directory was removed before the start.
SurveyFolder WorkingDirectoryFolder();

}  // namespace survey
