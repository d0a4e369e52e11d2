#pragma once
// Test helper: the user's data folder, and so the desktop's home trash, in a scratch folder of its own
// for the test's lifetime (XDG_DATA_HOME), so that no test moves files into the real user's trash. The
// scratch folder lies on the same file system as the other scratch folders, so their files go to it.
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/scratch_folder.h"

namespace testing_support {

class ScratchTrash {
 public:
  ScratchTrash() {
    if (const char* value = ::getenv(kVariable)) previous_ = value;
    ::setenv(kVariable, (home_.path() / "share").c_str(), 1);
  }
  ~ScratchTrash() {
    if (previous_) {
      ::setenv(kVariable, previous_->c_str(), 1);
    } else {
      ::unsetenv(kVariable);
    }
  }
  ScratchTrash(const ScratchTrash&) = delete;
  ScratchTrash& operator=(const ScratchTrash&) = delete;

  // The home folder the user's data folder lies in.
  const std::filesystem::path& home() const { return home_.path(); }
  // The trash's folder of moved files and its folder of .trashinfo files.
  std::filesystem::path files() const { return home_.path() / "share/Trash/files"; }
  std::filesystem::path info() const { return home_.path() / "share/Trash/info"; }

 private:
  static constexpr const char* kVariable = "XDG_DATA_HOME";
  ScratchFolder home_;
  std::optional<std::string> previous_;
};

}  // namespace testing_support
