#pragma once
// A folder copied whole into a new folder the user names: the sample survey, read-only where it is
// installed, becomes a survey of the user's own to tally, add answers to and clear.
#include "base/bytes.h"

namespace base {

enum class FolderCopy { Copied, TargetExists };

// Copies the regular files and folders below `source` into a new folder made at `target`, each file
// written anew with the user's own permissions (not the source's read-only ones). Anything else below
// `source` (a symbolic link, a pipe) is left out, and so is the new folder where it lies within `source`. Nothing at
// all is written when something already exists at `target`: TargetExists. Raises FileError when the copy fails, after
// removing what it had made.
FolderCopy CopyFolderAnew(const Bytes& source, const Bytes& target);

}  // namespace base
