#pragma once
// An open folder. Files are read, looked at and removed by their names relative to it (see files.h), so
// that a command acts on the folder it opened whatever becomes of the working directory meanwhile, two
// tallies of two folders in one process never meet, and a folder nested deeper than any path the system
// takes whole is used all the same.
#include <cstdint>

#include "base/bytes.h"

namespace base {

// Which folder an open folder is: its device and inode. They stay while the folder is renamed or moved on
// its disk, and differ for another folder put at its name.
struct FolderIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const FolderIdentity&) const = default;
};

class Folder {
 public:
  // Opens the folder at `path`. A symbolic link is followed: the start folder and its data folder may be
  // reached through one the user made. Raises FileError when it cannot be opened.
  explicit Folder(Bytes path);
  // Opens the folder `name` of `parent` (a link followed as above).
  Folder(const Folder& parent, const Bytes& name);
  ~Folder();
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  int descriptor() const { return fd_; }
  // The path it was opened by, made absolute when it was opened, for what goes only by path: the folder a
  // save dialog proposes. It may name another folder by now; nothing that moves or removes a file goes by
  // it. Empty when the working directory it was relative to had no path.
  const Bytes& path() const { return path_; }
  FolderIdentity identity() const;

 private:
  Bytes path_;
  int fd_;
};

}  // namespace base
