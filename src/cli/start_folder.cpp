#include "cli/start_folder.h"

#include <cstring>
#include <filesystem>
#include <memory>

#include "base/errors.h"
#include "base/folder.h"
#include "cli/message_texts.h"
#include "survey/definition.h"

namespace cli {

namespace fs = std::filesystem;

namespace {

bool IsDataFolderName(std::string_view name) {
  return name.size() == survey::kDataFolderName.size() &&
         std::equal(name.begin(), name.end(), survey::kDataFolderName.begin(),
                    [](char c, char lower) { return (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) == lower; });
}

// Whether the folder holds a data folder of its own, in any letter case.
bool HoldsDataFolder(const base::Folder& folder) {
  try {
    base::Folder(folder, survey::FindEntry(folder, survey::kDataFolderName));
    return true;
  } catch (const base::AppError&) {
    return false;
  }
}

}  // namespace

survey::SurveyFolder OpenStartFolder(const std::string& folder) {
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
  if (!IsDataFolderName(name) || HoldsDataFolder(*named)) return survey::SurveyFolder(std::move(named));
  // Its parent, by the way the user came: through a folder link as much as through "..".
  auto parent = last == "." || last == ".."
                    ? std::make_shared<const base::Folder>(*named, base::Bytes(".."))
                    : std::make_shared<const base::Folder>(
                          written.parent_path().empty() ? base::Bytes(".") : written.parent_path().string());
  return survey::SurveyFolder(std::move(parent), name);
}

std::string MissingSurvey::reason() const {
  if (!clashingNames.empty()) {
    std::string names;
    for (const std::string& clashing : clashingNames) names += (names.empty() ? "" : ", ") + clashing;
    return "several names that differ only in letter case: " + names;
  }
  return error != 0 ? std::strerror(error) : std::string(NotRegularFileWords(Language::English));
}

std::optional<MissingSurvey> MissingSurveyOf(const survey::SurveyFolder& folder) {
  MissingSurvey missing;
  missing.file = survey::kDefinitionPath;
  try {
    survey::ReadSurvey(folder);
    return std::nullopt;
  } catch (const base::FileError& error) {
    missing.error = error.systemError();
  } catch (const base::NameClashError& clash) {
    for (const base::DiskName& name : clash.names()) missing.clashingNames.push_back(name.bytes());
  }
  return missing;
}

}  // namespace cli
