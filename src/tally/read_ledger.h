#pragma once
// The answer files a tally read, each as the read saw it (name and stamp), the data folder they were read
// from, and the results file the tally left: as long as that file is still the one at its name, the files
// whose answers it holds.
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/disk_name.h"
#include "base/files.h"
#include "base/folder.h"
#include "base/text_list.h"
#include "tally/counted_in_total.h"

namespace tally {

class ReadLedger {
 public:
  // The files a tally of the data folder `dataFolder` read; room for the files the run listed, so that a run
  // of many files does not re-grow the table.
  explicit ReadLedger(const base::FolderIdentity& dataFolder, std::size_t files = 0) : dataFolder_(dataFolder) {
    stamps_.reserve(files);
  }
  // Whether `folder` is the data folder the tally read: that very folder, renamed or moved or not, and not
  // another one put at its name (or a link there pointed elsewhere) since.
  bool readFrom(const base::Folder& folder) const { return folder.identity() == dataFolder_; }
  // The data folder and the answer files read, by identity, for a total of several folders.
  FilesRead filesRead() const;
  // A file read; a name added again takes the later stamp.
  void add(const base::DiskName& name, const base::FileStamp& stamp);
  // Whether the file `name` was read and, as `now` tells, has not changed since.
  bool unchangedSince(const base::DiskName& name, const base::FileStamp& now) const;

  // The results file the tally wrote, or kept, as it left it.
  void setResultsFile(const base::FileStamp& stamp) { resultsFile_ = stamp; }
  // Whether the file `name` of `folder` is still that results file: not removed, replaced or rewritten
  // since (by another instance's tally, say, which may not hold these answers).
  bool resultsFileUnchanged(const base::Folder& folder, const base::Bytes& name) const;

 private:
  // The names one after another and the stamps beside them: a million files cost some tens of bytes each.
  base::TextList names_;
  std::vector<base::FileStamp> stamps_;
  // The places in name order, made at the first question (the deletion's, not the tally's time).
  mutable std::vector<std::uint32_t> byName_;
  base::FileStamp resultsFile_;
  base::FolderIdentity dataFolder_;
};

}  // namespace tally
