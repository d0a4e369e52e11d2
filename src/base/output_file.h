#pragma once
// A file the user names for the program to write its output into (the report): what is at the name
// decides how it is written. Nothing there, or a regular file: replaced all at once (ReplaceFile). A
// symbolic link: followed to its target, which is replaced where it lies, so that the link stays. Anything
// else that exists (a device such as /dev/null, a named pipe, /dev/stdout) is written through, never
// replaced. A folder is refused with a message that says so.
#include <string_view>

#include "base/bytes.h"
#include "base/files.h"

namespace base {

// Writes `contents` to the file at `path` (a relative one is taken from the working directory). Returns the
// stamp of the file written. Raises FileError, or AppError for a folder.
FileStamp WriteOutputFile(const Bytes& path, std::string_view contents);

}  // namespace base
