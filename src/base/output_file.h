#pragma once
// A file the user names for the program to write its output into (the report): what is at the name
// decides how it is written. Nothing there, or a regular file: replaced all at once (ReplaceFile). A
// symbolic link: followed to its target, which is replaced where it lies, so that the link stays. Anything
// else that exists (a device such as /dev/null, a named pipe, /dev/stdout) is written through, never
// replaced. A folder is refused with a message that says so.
#include <memory>
#include <optional>
#include <string_view>

#include "base/bytes.h"
#include "base/files.h"
#include "base/folder.h"

namespace base {

// Writes `contents` to the file at `path` (a relative one is taken from the working directory). Returns the
// stamp of the file written. Raises FileError, or AppError for a folder.
FileStamp WriteOutputFile(const Bytes& path, std::string_view contents);

// The folder and the name under which a file is replaced, or made where there is none.
struct OutputPlace {
  std::unique_ptr<Folder> folder;
  Bytes name;
};

// Where writing to `path` would replace or make a file, as WriteOutputFile goes about it: none when what is
// there is written through or refused (a device, a pipe, a folder). Raises FileError when the way there
// cannot be followed, AppError for a link that ends in a folder.
std::optional<OutputPlace> ReplacedOutputPlace(const Bytes& path);

}  // namespace base
