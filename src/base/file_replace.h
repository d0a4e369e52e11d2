#pragma once
// Replacing a file's contents all at once: the bytes go to a temporary file beside it, which is flushed
// and then renamed over the file. If anything fails, the file is left as it was, the temporary file is
// removed, and FileError reports the failure. A replacement returns the stamp of the file it put in place,
// so that the caller can tell later whether the file at the name is still the one it wrote.
#include <functional>
#include <string_view>

#include "base/bytes.h"
#include "base/files.h"

namespace base {

class Folder;

// The file `name` of the open folder `folder`, whatever the working directory is.
FileStamp ReplaceFile(const Folder& folder, const Bytes& name, std::string_view contents);

// The same for contents made piece by piece: `produce` hands each piece to the writer it is given, which
// writes it out at once, so that a large file is never held whole.
using PieceWriter = std::function<void(std::string_view piece)>;
FileStamp ReplaceFile(const Folder& folder, const Bytes& name,
                      const std::function<void(const PieceWriter& write)>& produce);

// The same by a path (a relative one is taken from the working directory).
FileStamp ReplaceFile(const Bytes& path, std::string_view contents);

}  // namespace base
