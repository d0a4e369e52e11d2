#pragma once
// Deleting the answer files whose answers are in the results file: those the last completed tally read, of
// the data folder it read, still as it read them. They go to the desktop's trash, from where they can be
// restored; a file no trash can take stays where it is. No answer file is ever removed for good. Every
// file that stays is counted.
#include <cstddef>
#include <span>

#include "base/bytes.h"
#include "base/disk_name.h"
#include "base/folder.h"
#include "tally/tallied_files.h"

namespace tally {

struct DeletionOutcome {
  std::size_t moved = 0;       // now in the trash
  std::size_t notTallied = 0;  // stayed: in no results file (arrived or changed since the tally, or of a
                               // folder that is not the one tallied)
  std::size_t failed = 0;      // stayed: no trash could take them, or they could not be moved
  base::Bytes firstReason;     // the message of the first failure
};

// Moves to the trash those of the files `names` of the data folder `data` that `tallied` read and that are
// unchanged since; the caller has made sure the results file is still the tally's own. When `data` is not
// the folder the tally read, nothing is touched. A file is looked at and moved by its name in `data`,
// whatever the working directory or the folder's path is now, and a symbolic link is never followed. A file
// gone meanwhile is no failure: nothing of it stays.
DeletionOutcome DeleteTalliedFiles(const base::Folder& data, std::span<const base::DiskName> names,
                                   const TalliedFiles& tallied);

}  // namespace tally
