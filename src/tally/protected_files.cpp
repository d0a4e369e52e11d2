#include "tally/protected_files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <memory>

#include "base/disk_name.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/output_file.h"
#include "survey/definition.h"
#include "tally/folder_tally.h"
#include "tally/results_file.h"

namespace tally {

namespace {

// The regular file `name` of the folder: the entry itself, or with `follow` the end of its links.
template <typename Identity>
std::optional<Identity> IdentityAt(const base::Folder& folder, const base::Bytes& name, bool follow) {
  struct stat info {};
  if (::fstatat(folder.descriptor(), name.c_str(), &info, follow ? 0 : AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISREG(info.st_mode)) {
    return std::nullopt;
  }
  return Identity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

}  // namespace

void ProtectedFiles::addFolder(const survey::SurveyFolder& folder) {
  const std::size_t index = folders_.size();
  Folders& identities = folders_.emplace_back();
  try {
    identities.start = folder.start().identity();
  } catch (const base::AppError&) {
    return;  // the folder keeps its place in the order, with nothing of it
  }
  const base::Bytes results(kResultsFileName);
  kept_.push_back({{Kind::ResultsFile, index}, IdentityAt<FileIdentity>(folder.start(), results, false), std::nullopt});
  try {
    const std::shared_ptr<const base::Folder> data = folder.openData();
    identities.data = data->identity();
    for (const base::DiskName& name : AnswerFileNames(*data))
      kept_.push_back({{Kind::AnswerFile, index}, IdentityAt<FileIdentity>(*data, name.bytes(), false), std::nullopt});
    // The definition is read through its links, the answer files never.
    kept_.push_back({{Kind::Definition, index},
                     IdentityAt<FileIdentity>(*data, survey::FindEntry(*data, survey::kDefinitionName), true),
                     std::nullopt});
  } catch (const base::AppError&) {
    // No data folder, or one that cannot be read: nothing in it is tallied.
  }
}

std::optional<ProtectedFiles::Clash> ProtectedFiles::clashAt(const Place& place,
                                                             const std::optional<FileIdentity>& file) const {
  for (const Kept& kept : kept_) {
    if ((file && kept.file == file) || kept.place == place) return kept.what;
  }
  // Files not there yet, which the next tally would take for its own: named as the tally finds them.
  for (std::size_t f = 0; f < folders_.size(); ++f) {
    if (folders_[f].data == place.folder) {
      if (base::ListedByMask(place.name, kAnswerFileMask)) return Clash{Kind::AnswerFile, f};
      // A name without wildcards matches as the definition is looked for, letter case aside.
      if (base::ListedByMask(place.name, survey::kDefinitionName)) return Clash{Kind::Definition, f};
    }
    if (folders_[f].start == place.folder && place.name == kResultsFileName) return Clash{Kind::ResultsFile, f};
  }
  return std::nullopt;
}

std::optional<ProtectedFiles::Clash> ProtectedFiles::take(const base::Bytes& path) {
  const std::size_t output = outputs_++;
  std::optional<Place> place;
  std::optional<FileIdentity> file;
  try {
    const std::optional<base::OutputPlace> replaced = base::ReplacedOutputPlace(path);
    if (!replaced) return std::nullopt;
    place = Place{replaced->folder->identity(), replaced->name};
    file = IdentityAt<FileIdentity>(*replaced->folder, replaced->name, false);
  } catch (const base::AppError&) {
    return std::nullopt;
  }
  if (const std::optional<Clash> clash = clashAt(*place, file)) return clash;
  kept_.push_back({{Kind::Output, output}, file, place});
  return std::nullopt;
}

}  // namespace tally
