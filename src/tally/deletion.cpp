#include "tally/deletion.h"

#include <optional>

#include "base/errors.h"
#include "base/files.h"
#include "base/trash.h"

namespace tally {

DeletionOutcome DeleteTalliedFiles(const base::Folder& data, std::span<const base::DiskName> names,
                                   const TalliedFiles& tallied) {
  DeletionOutcome outcome;
  if (!tallied.readFrom(data)) {
    // Another folder at the data folder's name: none of its files is in the results file.
    outcome.notTallied = names.size();
    return outcome;
  }
  base::FolderTrash trash(data);
  const auto fail = [&outcome](const base::AppError& error) {
    if (outcome.failed++ == 0) outcome.firstReason = error.message();
  };
  for (const base::DiskName& name : names) {
    try {
      const std::optional<base::FileStamp> now = base::StampOfPlainFile(data, name.bytes());
      if (!now || !tallied.unchangedSince(name, *now)) {
        ++outcome.notTallied;
        continue;
      }
      trash.take(name.bytes());
      ++outcome.moved;
    } catch (const base::FileError& error) {
      if (error.code() != base::ErrorCode::FileNotFound) fail(error);  // gone already: nothing of it stays
    } catch (const base::AppError& error) {
      fail(error);
    }
  }
  return outcome;
}

}  // namespace tally
