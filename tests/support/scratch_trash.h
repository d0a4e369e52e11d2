#pragma once
// Test helper: the user's data folder, and so the desktop's home trash, in a scratch folder of its own
// for the test's lifetime (XDG_DATA_HOME), so that no test moves files into the real user's trash. The
// scratch folder lies on the same file system as the other scratch folders, so their files go to it.
#include <filesystem>

#include "support/scoped_variable.h"
#include "support/scratch_folder.h"

namespace testing_support {

class ScratchTrash {
 public:
  // The home folder the user's data folder lies in.
  const std::filesystem::path& home() const { return home_.path(); }
  // The trash's folder of moved files and its folder of .trashinfo files.
  std::filesystem::path files() const { return home_.path() / "share/Trash/files"; }
  std::filesystem::path info() const { return home_.path() / "share/Trash/info"; }

 private:
  ScratchFolder home_;
  ScopedVariable dataHome_{"XDG_DATA_HOME", (home_.path() / "share").c_str()};
};

}  // namespace testing_support
