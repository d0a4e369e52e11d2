#pragma once
// The temporary file a replacement is written into: a hidden name beside the file that holds the process
// id, created exclusively, so that nothing already at that name (a file a killed run left, a link to
// another file, a named pipe) is ever opened, written through or waited on.
#include "base/bytes.h"
#include "base/file_replace.h"

namespace platform {

// ".<name>.<pid>.tmp" beside `path`, for this process.
Bytes TemporaryPathFor(const Bytes& path);

// Removes what runs killed before they finished left beside `path`: temporary names whose process no
// longer exists. The name of a process still alive (another instance writing) stays.
void RemoveStaleTemporaries(const Bytes& path);

// Creates `temporary` for writing, exclusively; an entry already at this process's own name is no file
// this process is writing, so it is removed (never opened) and the name created anew. Returns the file
// descriptor; raises FileError on failure.
int CreateTemporary(FileCalls& calls, const Bytes& temporary);

// For its lifetime, SIGTERM and SIGINT first remove the temporary file and then take their course (the
// end of the program, or the handler in place before), so that a killed write leaves no copy behind.
class RemoveOnSignal {
 public:
  explicit RemoveOnSignal(const Bytes& temporary);
  ~RemoveOnSignal();
  RemoveOnSignal(const RemoveOnSignal&) = delete;
  RemoveOnSignal& operator=(const RemoveOnSignal&) = delete;
};

}  // namespace platform
