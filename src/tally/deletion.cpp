#include "tally/deletion.h"

#include <optional>

#include "base/errors.h"
#include "base/files.h"
#include "base/trash.h"

namespace tally {

DeletionOutcome DeleteTalliedFiles(const base::Folder& data, std::span<const base::DiskName> names,
                                   const TalliedFiles& tallied) {
  DeletionOutcome outcome;
  for (const base::DiskName& name : names) {
    try {
      const std::optional<base::FileStamp> now = base::StampOfPlainFile(data, name.bytes());
      if (!now || !tallied.unchangedSince(name, *now)) {
        ++outcome.notTallied;
        continue;
      }
      // The trash goes by path: it finds the trash of the file's own disk from the folder's path, and records
      // that path so that the file can be put back.
      if (base::MoveToTrash(base::JoinPath(data.path(), name.bytes()))) continue;
      base::RemoveFile(data, name.bytes());
      ++outcome.forGood;
    } catch (const base::FileError& error) {
      if (error.code() == base::ErrorCode::FileNotFound) continue;  // gone already: nothing of it stays
      if (outcome.failed++ == 0) outcome.firstReason = error.message();
    }
  }
  return outcome;
}

}  // namespace tally
