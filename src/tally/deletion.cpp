#include "tally/deletion.h"

#include <optional>

#include "base/errors.h"
#include "base/files.h"
#include "base/trash.h"

namespace tally {

DeletionOutcome DeleteTalliedFiles(const platform::Folder& data, std::span<const platform::Bytes> names,
                                   const TalliedFiles& tallied) {
  DeletionOutcome outcome;
  for (const platform::Bytes& name : names) {
    try {
      const std::optional<platform::FileStamp> now = platform::StampOfPlainFile(data, name);
      if (!now || !tallied.unchangedSince(name, *now)) {
        ++outcome.notTallied;
        continue;
      }
      // The trash goes by path: it finds the trash of the file's own disk from the folder's path, and records
      // that path so that the file can be put back.
      if (platform::MoveToTrash(platform::JoinPath(data.path(), name))) continue;
      platform::RemoveFile(data, name);
      ++outcome.forGood;
    } catch (const platform::FileError& error) {
      if (error.code() == platform::ErrorCode::FileNotFound) continue;  // gone already: nothing of it stays
      if (outcome.failed++ == 0) outcome.firstReason = error.message();
    }
  }
  return outcome;
}

}  // namespace tally
