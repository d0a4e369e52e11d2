#pragma once
// Test helper: a fresh folder under the system's temporary folder, made the working directory for the
// test's lifetime (the working directory before is restored and the folder removed afterwards).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class ScratchFolder {
 public:
  ScratchFolder();
  // Under `base` instead, e.g. a folder in memory for a test of many files.
  explicit ScratchFolder(const std::filesystem::path& base);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes bytes to a file below the folder (creating its folders).
  void write(const std::string& relative, std::string_view bytes) const;
  std::string read(const std::string& relative) const;
  bool exists(const std::string& relative) const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

// A folder in memory where there is one (/dev/shm), else the system's temporary folder: many files, or
// files flushed to the disk one by one, are made much faster there.
std::filesystem::path FastScratchBase();

// The names of a folder's entries, sorted.
std::vector<std::string> SortedEntries(const std::filesystem::path& folder);

}  // namespace testing_support
