#pragma once
// The temporary file a replacement is written into: a hidden name ".<name>.<number>.tmp" beside the file
// (<name> cut to its first kTemporaryNameBytes bytes, so that any name the file system takes has a
// temporary name it takes too), created exclusively and locked (flock) by its writer from its creation
// until it has been renamed over the file or removed, so that nothing already
// at that name (a file a killed run left, a link to another file, a named pipe) is ever opened, written
// through or waited on, and a leftover is told from a live writer's file by its lock, not by a process id
// (which another PID namespace or another machine on a shared folder may use too).
#include <cstddef>
#include <functional>
#include <string_view>

#include "base/bytes.h"
#include "base/file_calls.h"
#include "base/file_replace.h"

namespace base {

// Files are named in the open folder `folder` (a descriptor).

// Removes what runs killed before they finished left beside the file `name`: every entry carrying a
// temporary name of it, except a regular file whose lock a writer holds. A link, a named pipe or the like is
// removed itself, never opened or followed; a folder stays.
void RemoveStaleTemporaries(int folder, const Bytes& name);

// The same beside every file whose name, as its temporary names carry it (cut to kTemporaryNameBytes),
// `isFile` takes: for a writer whose files each get a new name, whose own clean-up never meets a leftover.
void RemoveStaleTemporariesOf(int folder, const std::function<bool(std::string_view name)>& isFile);

// The most bytes of the file's name a temporary name carries.
inline constexpr std::size_t kTemporaryNameBytes = 32;

// A temporary file made for writing, and locked. The writer closes `fd` itself, before the rename, to see
// the errors a close reports; the lock is held by a second descriptor of the same open file, which the
// object closes when it goes, after the rename.
class TemporaryFile {
 public:
  TemporaryFile(Bytes name, int fd, int lock);
  ~TemporaryFile();
  TemporaryFile(TemporaryFile&& other) noexcept;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  TemporaryFile& operator=(TemporaryFile&&) = delete;

  Bytes name;
  int fd = -1;

 private:
  int lock_ = -1;
};

// Creates a temporary file beside the file `name`, exclusively, and takes its lock. It carries this
// process's id where that name is free, another number where a live writer holds it. Raises FileError on
// failure.
TemporaryFile CreateTemporary(FileCalls& calls, int folder, const Bytes& name);

// For its lifetime, SIGTERM, SIGINT and SIGHUP first remove the temporary file and then take their course
// (the end of the program, or the handler in place before), so that a killed write leaves no copy behind.
class RemoveOnSignal {
 public:
  RemoveOnSignal(int folder, const Bytes& temporary);
  ~RemoveOnSignal();
  RemoveOnSignal(const RemoveOnSignal&) = delete;
  RemoveOnSignal& operator=(const RemoveOnSignal&) = delete;
};

}  // namespace base
