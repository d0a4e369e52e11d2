#pragma once
// Deleting the answer files whose answers are in the results file: those the last completed tally read, of
// the data folder it read, still as it read them, for as long as the results file is the one it wrote. They
// go to the desktop's trash, from where they can be restored; a file no trash can take stays where it is.
// No answer file is ever removed for good. Every file that stays is counted.
#include <cstddef>
#include <span>

#include "base/bytes.h"
#include "base/disk_name.h"
#include "base/folder.h"
#include "tally/read_ledger.h"

namespace tally {

struct DeletionOutcome {
  std::size_t moved = 0;        // now in the trash
  std::size_t notTallied = 0;   // stayed: in no results file (arrived or changed since the tally, of a folder
                                // that is not the one tallied, or left when the results file changed)
  std::size_t failed = 0;       // stayed: no trash could take them, or they could not be moved
  base::Bytes firstReason;      // the message of the first failure
  bool resultsChanged = false;  // the results file was no longer the tally's own: the moves stopped there
};

// Moves to the trash those of the files `names` of the data folder `data` that `tallied` read and that are
// unchanged since. Before each file the results file of the start folder `start` is looked at: the moment
// it is no longer the one the tally wrote (another tally rewrote it, say, without some of these answers),
// the moves stop, and that file and all after it stay, counted as in no results file; those moved before
// stay in the trash. When `data` is not the folder the tally read, nothing is touched. A file is looked at
// and moved by its name in `data`, whatever the working directory or the folder's path is now, and a
// symbolic link is never followed. A file gone meanwhile is no failure: nothing of it stays.
DeletionOutcome DeleteTalliedFiles(const base::Folder& start, const base::Folder& data,
                                   std::span<const base::DiskName> names, const ReadLedger& tallied);

}  // namespace tally
