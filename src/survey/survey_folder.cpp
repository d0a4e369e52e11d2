/*
 * Opens a survey's data folder and finds entries whatever their letter case; a folder name given
 * by the user skips the search and is used as it stands.
 */
#include "survey/survey_folder.h"

#include <vector>

#include "base/errors.h"
#include "base/files.h"

namespace survey {

SurveyFolder::SurveyFolder(std::shared_ptr<const base::Folder> start) : start_(std::move(start)) {}

SurveyFolder::SurveyFolder(std::shared_ptr<const base::Folder> start, base::Bytes dataName)
    : start_(std::move(start)), dataName_(std::move(dataName)) {}

std::shared_ptr<const base::Folder> SurveyFolder::openData() const {
  return std::make_shared<const base::Folder>(*start_, dataName_ ? *dataName_ : FindEntry(*start_, kDataFolderName));
}

base::Bytes FindEntry(const base::Folder& folder, std::string_view name) {
  std::vector<base::DiskName> names = base::NamesIgnoringCase(folder, name);
  if (names.size() > 1) throw base::NameClashError(std::move(names));
  // Asked for "data" where only "DATA" exists, this returns "DATA", the spelling on disk.
  return names.empty() ? base::Bytes(name) : names.front().bytes();
}

}  // namespace survey
