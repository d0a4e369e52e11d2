#pragma once
// Replacing a file's contents all at once: the bytes go to a temporary file beside it, which is flushed
// and then renamed over the file. If anything fails, the file is left as it was, the temporary file is
// removed, and FileError reports the failure. A replacement returns the stamp of the file it put in place,
// so that the caller can tell later whether the file at the name is still the one it wrote.
#include <sys/types.h>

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

// The system calls ReplaceFile and ReadWholeFile make, each returning as the system does (-1 with errno set on
// failure); names are taken in the open folder `folder`. Tests put in their own to make one fail, or a read
// stall.
class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual int open(int folder, const char* name, int flags, mode_t mode);
  virtual ssize_t read(int fd, void* data, std::size_t size);
  virtual ssize_t write(int fd, const void* data, std::size_t size);
  virtual int fsync(int fd);
  virtual int close(int fd);
  virtual int rename(int folder, const char* from, const char* to);
  virtual int unlink(int folder, const char* name);
  // 0 when the process may write the existing file.
  virtual int mayWrite(int folder, const char* name);
};

// The calls in place: the system's, or a test's. Reading threads take them too, so the switch is atomic.
FileCalls& CurrentFileCalls();

// Writes all of `contents` to `fd` through `calls`, again after an interrupted write. Raises FileError when
// a write fails (one that writes nothing, as a full disk).
void WriteAll(FileCalls& calls, int fd, std::string_view contents);

// Puts `calls` in place of the system's for its lifetime.
class ScopedFileCalls {
 public:
  explicit ScopedFileCalls(FileCalls& calls);
  ~ScopedFileCalls();
  ScopedFileCalls(const ScopedFileCalls&) = delete;
  ScopedFileCalls& operator=(const ScopedFileCalls&) = delete;

 private:
  FileCalls* previous_;
};

}  // namespace base
