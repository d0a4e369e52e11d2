#pragma once
// Deleting the answer files whose answers are in the results file: those the last completed tally read,
// still as it read them. They go to the desktop's trash, from where they can be restored; only a file no
// trash can take is deleted for good. Every other listed file stays, and is counted.
#include <cstddef>
#include <span>

#include "base/bytes.h"
#include "base/disk_name.h"
#include "base/folder.h"
#include "tally/tallied_files.h"

namespace tally {

struct DeletionOutcome {
  std::size_t notTallied = 0;  // stayed: in no results file (arrived or changed since the tally)
  std::size_t failed = 0;      // could not be deleted
  base::Bytes firstReason;     // the message of the first failure
  std::size_t forGood = 0;     // deleted, as no trash could take them
};

// Deletes those of the files `names` of the data folder `data` that `tallied` read and that are unchanged
// since; the caller has made sure the results file is still the tally's own. A file is looked at and
// removed by its name in `data`, whatever the working directory is, and a symbolic link is never followed.
// A file gone meanwhile is no failure: nothing of it stays.
DeletionOutcome DeleteTalliedFiles(const base::Folder& data, std::span<const base::DiskName> names,
                                   const TalliedFiles& tallied);

}  // namespace tally
