/*
 * Makes the named folder the working directory, stepping up to its parent when the user named the
 * data folder itself. The path is made absolute and normalized first, so that its last part can be
 * compared.
 */
#include "program/start_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace program {

namespace fs = std::filesystem;

namespace {

bool IsDataFolderName(const std::string& name) {
  constexpr std::string_view kData = "data";
  if (name.size() != kData.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != kData[i]) return false;
  }
  return true;
}

bool HoldsDataFolder() {
  struct stat entry {};
  return ::stat("data", &entry) == 0 && S_ISDIR(entry.st_mode);
}

int Enter(const fs::path& folder) { return ::chdir(folder.c_str()) == 0 ? 0 : errno; }

}  // namespace

int EnterStartFolder(const std::string& folder) {
  if (folder.empty()) return ENOENT;
  // The folder's own name, as the user wrote it ("survey/data/", "." inside it and "data/." all count).
  std::error_code error;
  fs::path named = fs::absolute(folder, error).lexically_normal();
  if (error) return error.value();
  // A trailing slash leaves the last part empty: "/s/data/" becomes "/s/data" here. The root has
  // no relative part and stays as it is.
  if (!named.has_filename() && named.has_relative_path()) named = named.parent_path();

  if (const int entered = Enter(named)) return entered;
  // HoldsDataFolder looks in the working directory, so the folder must be entered first.
  if (!IsDataFolderName(named.filename().string()) || HoldsDataFolder()) return 0;
  return Enter(named.parent_path());
}

}  // namespace program
