#include "tally/read_ledger.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "base/errors.h"

namespace tally {

FilesRead ReadLedger::filesRead() const {
  FilesRead read{dataFolder_, {}};
  read.files.reserve(stamps_.size());
  for (const base::FileStamp& stamp : stamps_) read.files.push_back(IdentityOf(stamp));
  return read;
}

void ReadLedger::add(const base::DiskName& name, const base::FileStamp& stamp) {
  names_.push_back(name.bytes());
  stamps_.push_back(stamp);
  byName_.clear();
}

bool ReadLedger::unchangedSince(const base::DiskName& diskName, const base::FileStamp& now) const {
  const std::string_view name = diskName.bytes();
  if (byName_.size() != stamps_.size()) {
    // Sorted by name, and among equal names the later first, so that the first match is the latest add.
    byName_.resize(stamps_.size());
    std::iota(byName_.begin(), byName_.end(), 0u);
    std::sort(byName_.begin(), byName_.end(), [this](std::uint32_t a, std::uint32_t b) {
      const int order = names_[a].compare(names_[b]);
      return order != 0 ? order < 0 : a > b;
    });
  }
  const auto found =
      std::lower_bound(byName_.begin(), byName_.end(), name,
                       [this](std::uint32_t place, std::string_view key) { return names_[place] < key; });
  return found != byName_.end() && names_[*found] == name && stamps_[*found] == now;
}

bool ReadLedger::resultsFileUnchanged(const base::Folder& folder, const base::Bytes& name) const {
  try {
    const std::optional<base::FileStamp> now = base::StampOfPlainFile(folder, name);
    return now && *now == resultsFile_;
  } catch (const base::FileError&) {
    return false;  // gone, or out of reach: no file known to hold these answers
  }
}

}  // namespace tally
