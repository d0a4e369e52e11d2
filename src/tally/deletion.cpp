#include "tally/deletion.h"

#include <optional>

#include "base/errors.h"
#include "base/files.h"
#include "base/trash.h"
#include "tally/results_file.h"

namespace tally {

DeletionOutcome DeleteTalliedFiles(const base::Folder& start, const base::Folder& data,
                                   std::span<const base::DiskName> names, const ReadLedger& tallied) {
  DeletionOutcome outcome;
  // Another folder at the data folder's name: none of its files is in the results file.
  const bool tallyFolder = tallied.readFrom(data);
  base::FolderTrash trash(data);
  const auto fail = [&outcome](const base::AppError& error) {
    if (outcome.failed++ == 0) outcome.firstReason = error.message();
  };
  const base::Bytes resultsName(kResultsFileName);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Looked at before every file, not once: another tally may rewrite it while thousands of files move.
    if (!tallied.resultsFileUnchanged(start, resultsName)) {
      outcome.resultsChanged = true;
      outcome.notTallied += names.size() - i;
      break;
    }
    if (!tallyFolder) {
      ++outcome.notTallied;
      continue;
    }
    const base::DiskName& name = names[i];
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
