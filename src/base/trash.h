#pragma once
// The desktop's trash, as every file manager of a Linux desktop keeps it (the freedesktop.org layout): a
// trashed file lies in `files/` of a trash folder, and `info/<its name>.trashinfo` records where it came
// from and when, so that the user can put it back from the file manager.
#include "base/bytes.h"

namespace base {

// Moves the regular file at `path` into the user's trash: the home trash ($XDG_DATA_HOME/Trash, else
// ~/.local/share/Trash) when the file is on the home trash's disk, else the trash at the top of the file's
// own disk ($topdir/.Trash/$uid under a sticky .Trash, else $topdir/.Trash-$uid). Missing trash folders
// are made. Returns true when a trash took the file; false when none could, or the file is gone or no
// regular file: the file is then where it was and no .trashinfo is left behind. Raises nothing.
bool MoveToTrash(const Bytes& path);

}  // namespace base
