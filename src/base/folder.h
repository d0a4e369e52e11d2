#pragma once
// An open folder. Files are read, looked at and removed by their names relative to it (see files.h), so
// that a command acts on the folder it opened whatever becomes of the working directory meanwhile, and two
// tallies of two folders in one process never meet.
#include "base/bytes.h"

namespace base {

class Folder {
 public:
  // Opens the folder at `path`. A symbolic link is followed: the start folder and its data folder may be
  // reached through one the user made. Raises FileError when it cannot be opened.
  explicit Folder(Bytes path);
  ~Folder();
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  int descriptor() const { return fd_; }
  // The path it was opened by, for what goes only by path: the desktop's trash records where a file was.
  const Bytes& path() const { return path_; }

 private:
  Bytes path_;
  int fd_;
};

}  // namespace base
