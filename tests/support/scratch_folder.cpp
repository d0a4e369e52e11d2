/*
 * Gives a test a uniquely named folder and makes it the working directory, so relative paths in
 * the tested code land there. Construction remembers the old directory; destruction returns to it,
 * restores owner rights and removes the tree. As the working directory belongs to the whole
 * process, nested scratch folders must go in reverse order.
 */
#include "support/scratch_folder.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "support/file_bytes.h"

namespace testing_support {

std::filesystem::path FastScratchBase() {
  const std::filesystem::path shm = "/dev/shm";
  return ::access(shm.c_str(), W_OK) == 0 ? shm : std::filesystem::temp_directory_path();
}

ScratchFolder::ScratchFolder() : ScratchFolder(std::filesystem::temp_directory_path()) {}

ScratchFolder::ScratchFolder(const std::filesystem::path& base) : previous_(std::filesystem::current_path()) {
  std::string pattern = (base / "torivo-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the pattern then holds the created folder's path.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  std::filesystem::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // Errors go to a code here and below, as a throwing destructor would end the process.
  std::filesystem::current_path(previous_, ignored);
  // Give back rights a test may have taken away, so that everything can be removed.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    // Changing rights follows links and could alter a target outside the folder. A subfolder gets
    // its rights before the increment descends into it.
    if (!it->is_symlink(ignored)) {
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                   ignored);
    }
  }
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void ScratchFolder::write(const std::string& relative, std::string_view bytes) const {
  WriteBytes(path_ / relative, bytes);
}

std::string ScratchFolder::read(const std::string& relative) const { return ReadBytes(path_ / relative); }

bool ScratchFolder::exists(const std::string& relative) const {
  std::error_code ignored;
  // The link itself is looked at, so a dangling one exists too.
  return std::filesystem::exists(std::filesystem::symlink_status(path_ / relative, ignored));
}

std::vector<std::string> SortedEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace testing_support
