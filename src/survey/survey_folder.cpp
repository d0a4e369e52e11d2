#include "survey/survey_folder.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <vector>

#include "base/errors.h"
#include "base/files.h"

namespace survey {

namespace fs = std::filesystem;

SurveyFolder::SurveyFolder(std::shared_ptr<const base::Folder> start) : start_(std::move(start)) {}

SurveyFolder::SurveyFolder(std::shared_ptr<const base::Folder> start, base::Bytes dataName)
    : start_(std::move(start)), dataName_(std::move(dataName)) {}

std::shared_ptr<const base::Folder> SurveyFolder::openData() const {
  return std::make_shared<const base::Folder>(*start_, dataName_ ? *dataName_ : FindEntry(*start_, kDataFolderName));
}

std::shared_ptr<const base::Folder> SurveyFolder::openOrMakeData() const {
  const base::Bytes name = dataName_ ? *dataName_ : FindEntry(*start_, kDataFolderName);
  if (::mkdirat(start_->descriptor(), name.c_str(), 0777) != 0 && errno != EEXIST) base::ThrowErrno(errno);
  return std::make_shared<const base::Folder>(*start_, name);
}

base::Bytes FindEntry(const base::Folder& folder, std::string_view name) {
  std::vector<base::DiskName> names = base::NamesIgnoringCase(folder, name);
  if (names.size() > 1) throw base::NameClashError(std::move(names));
  // Asked for "data" where only "DATA" exists, this returns "DATA", the spelling on disk.
  return names.empty() ? base::Bytes(name) : names.front().bytes();
}

namespace {

bool IsDataFolderName(std::string_view name) {
  return name.size() == kDataFolderName.size() &&
         std::equal(name.begin(), name.end(), kDataFolderName.begin(),
                    [](char c, char lower) { return (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) == lower; });
}

// Whether the folder holds a data folder of its own, in any letter case.
bool HoldsDataFolder(const base::Folder& folder) {
  try {
    base::Folder(folder, FindEntry(folder, kDataFolderName));
    return true;
  } catch (const base::AppError&) {
    return false;
  }
}

}  // namespace

SurveyFolder OpenStartFolder(const std::string& folder) {
  if (folder.empty()) base::ThrowErrno(ENOENT);
  auto named = std::make_shared<const base::Folder>(folder);
  // The folder's own name, as the user wrote it ("survey/data/", "." inside it and "data/." all count). The
  // path is made whole only for a name that is "." or "..": a folder nested deeper than a path can be long
  // is named by its own last part.
  fs::path written = fs::path(folder).lexically_normal();
  if (!written.has_filename()) written = written.parent_path();
  const std::string last = written.filename().string();
  std::string name = last;
  if (last == "." || last == "..") {
    std::error_code error;
    name = fs::absolute(written, error).lexically_normal().filename().string();
  }
  if (!IsDataFolderName(name) || HoldsDataFolder(*named)) return SurveyFolder(std::move(named));
  // Its parent, by the way the user came: through a folder link as much as through "..".
  auto parent = last == "." || last == ".."
                    ? std::make_shared<const base::Folder>(*named, base::Bytes(".."))
                    : std::make_shared<const base::Folder>(
                          written.parent_path().empty() ? base::Bytes(".") : written.parent_path().string());
  return SurveyFolder(std::move(parent), name);
}

SurveyFolder WorkingDirectoryFolder() {
  try {
    base::GetCurrentDir();  // fails for a working directory removed before the start
  } catch (const base::FileError&) {
    base::ThrowStartFolderUnknown();
  }
  return SurveyFolder(std::make_shared<const base::Folder>(base::Bytes(".")));
}

}  // namespace survey
