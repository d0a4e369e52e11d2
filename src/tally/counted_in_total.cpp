/*
 * Keeps the record a total is checked against: folders in a plain list searched from end to end,
 * files in one sorted list searched by halving. The add step restores the sort order before it
 * returns, and the file lookups rely on that.
 */
#include "tally/counted_in_total.h"

#include <algorithm>

namespace tally {

bool CountedInTotal::holdsFolder(const base::FolderIdentity& data) const {
  return std::find(folders_.begin(), folders_.end(), data) != folders_.end();
}

bool CountedInTotal::holdsFile(const FileIdentity& file) const {
  return std::binary_search(files_.begin(), files_.end(), file);
}

bool CountedInTotal::holdsAnyFile(std::span<const FileIdentity> files) const {
  return std::any_of(files.begin(), files.end(), [this](const FileIdentity& file) { return holdsFile(file); });
}

void CountedInTotal::add(const FilesRead& read) {
  folders_.push_back(read.dataFolder);
  const std::size_t had = files_.size();
  files_.insert(files_.end(), read.files.begin(), read.files.end());
  // Only the new tail is sorted, then merged with the part already in order, so adding a small
  // folder to a large total does not sort everything again. With 5 files held and 3 added,
  // positions 5 to 7 are sorted first.
  std::sort(files_.begin() + static_cast<std::ptrdiff_t>(had), files_.end());
  std::inplace_merge(files_.begin(), files_.begin() + static_cast<std::ptrdiff_t>(had), files_.end());
}

}  // namespace tally
