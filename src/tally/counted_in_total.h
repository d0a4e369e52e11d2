#pragma once
// What a total of several folders has counted: each data folder and each answer file by its device and
// inode, so that a folder reached again (under another name, through a link to its data folder) and an
// answer file reached again (a hard link to it in another folder) count once.
#include <compare>
#include <cstdint>
#include <span>
#include <vector>

#include "base/files.h"
#include "base/folder.h"

namespace tally {

struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  auto operator<=>(const FileIdentity&) const = default;
};

inline FileIdentity IdentityOf(const base::FileStamp& stamp) { return {stamp.device, stamp.inode}; }

// What a tally read: its data folder, and its answer files in the order tallied.
struct FilesRead {
  base::FolderIdentity dataFolder;
  std::vector<FileIdentity> files;
};

class CountedInTotal {
 public:
  // Whether `data` is the data folder of a folder the total holds.
  bool holdsFolder(const base::FolderIdentity& data) const;
  // Whether the answer file is one the total counted.
  bool holdsFile(const FileIdentity& file) const;
  // Whether any of the files is.
  bool holdsAnyFile(std::span<const FileIdentity> files) const;
  // A folder taken into the total with the answer files it counted there.
  void add(const FilesRead& read);

 private:
  std::vector<base::FolderIdentity> folders_;
  std::vector<FileIdentity> files_;  // sorted: a million files cost 16 bytes each
};

}  // namespace tally
