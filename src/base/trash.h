#pragma once
// The desktop's trash, as every file manager of a Linux desktop keeps it (the freedesktop.org layout): a
// trashed file lies in `files/` of a trash folder, and `info/<its name>.trashinfo` records where it came
// from and when, so that the user can put it back from the file manager.
#include <exception>
#include <memory>

#include "base/bytes.h"
#include "base/folder.h"

namespace base {

// The trash that takes the files of one open folder: the home trash ($XDG_DATA_HOME/Trash, else
// ~/.local/share/Trash) when the folder is on the home trash's disk, else the trash at the top of the
// folder's own disk ($topdir/.Trash/$uid under a sticky .Trash, else $topdir/.Trash-$uid), that top found by
// going up from the open folder itself. Missing trash folders are made at the first move.
//
// A file is moved by its name in the open folder, never by a path, and its record holds the path the folder
// has at that moment as the system knows it, so a folder renamed since it was opened is put back where it
// now is. A trash is used only where a path from `/` leads to it, and a file only while the path of its
// folder leads back to that very folder (device and inode): on a disk detached since (`umount -l`) neither
// would restore anything. Nothing is copied and nothing removed: a file no trash on its own disk can take
// stays where it is.
class FolderTrash {
 public:
  explicit FolderTrash(const Folder& folder);
  ~FolderTrash();
  FolderTrash(const FolderTrash&) = delete;
  FolderTrash& operator=(const FolderTrash&) = delete;

  // Moves the regular file `name` of the folder into the trash, with its record. Raises FileError
  // FileNotFound when the file is gone. When it cannot be moved, raises why: a FileError of the disk's (a
  // full disk, a folder that may not be written, a path longer than the system takes) or the error of a
  // file no trash can take (none on its disk that is a plain folder of the user's, or none that a path
  // from `/` reaches). The file is then where it was, and no record is left behind.
  void take(const Bytes& name);

  struct Opened;  // the trash's folders, once open

 private:
  void open();

  const Folder& folder_;
  std::unique_ptr<Opened> trash_;
  std::exception_ptr refused_;  // why no trash could be opened: every move is refused alike
};

// Moves one file: FolderTrash(folder).take(name).
void MoveToTrash(const Folder& folder, const Bytes& name);

}  // namespace base
