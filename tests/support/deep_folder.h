#pragma once
// Test helper: a folder nested deeper than `bytes` below the working directory, made and entered one
// level at a time (no path that long can be handed to the system whole), and removed the same way.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace testing_support {

class DeepFolder {
 public:
  explicit DeepFolder(std::size_t bytes) {
    for (std::size_t depth = 0; depth < bytes; depth += kLevel.size() + 1, ++levels_) {
      std::filesystem::create_directory(kLevel);
      std::filesystem::current_path(kLevel);
    }
  }
  // Leaves the folder where it was entered from, removing it bottom up.
  ~DeepFolder() {
    std::error_code ignored;
    for (std::size_t i = 0; i < levels_; ++i) {
      if (::chdir("..") != 0) return;
      std::filesystem::remove_all(kLevel, ignored);
    }
  }
  DeepFolder(const DeepFolder&) = delete;
  DeepFolder& operator=(const DeepFolder&) = delete;

 private:
  inline static const std::string kLevel = std::string(200, 'd');
  std::size_t levels_ = 0;
};

}  // namespace testing_support
