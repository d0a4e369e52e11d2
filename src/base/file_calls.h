#pragma once
// The seam between the file services and the system: every open, read, write, rename and removal of a file
// goes through the calls in place, so that a test can make any one of them fail or stall.
#include <sys/types.h>

#include <cstddef>
#include <string_view>

namespace base {

// The system calls the file services make (ReplaceFile, ReadWholeFile, the trash, the report's output),
// each returning as the system does (-1 with errno set on failure); names are taken in the open folder
// `folder`. Tests put in their own to make one fail, or a read stall.
class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual int open(int folder, const char* name, int flags, mode_t mode);
  virtual ssize_t read(int fd, void* data, std::size_t size);
  virtual ssize_t write(int fd, const void* data, std::size_t size);
  virtual int fsync(int fd);
  virtual int close(int fd);
  virtual int rename(int folder, const char* from, const char* to);
  // Renames without ever replacing what is at `to` (EEXIST then); see RenameNoReplace.
  virtual int renameNoReplace(int folder, const char* from, const char* to);
  virtual int unlink(int folder, const char* name);
  // 0 when the process may write the existing file.
  virtual int mayWrite(int folder, const char* name);
};

// Renames `from` of the folder `fromFolder` to `to` of `toFolder` without replacing whatever is at the
// target: returns 0, or -1 with errno set (EEXIST when the target is there). On a file system that cannot
// refuse to replace in the rename itself, the file is linked to the target and its old name removed; where
// there are no links either, the name at least was free just before.
int RenameNoReplace(int fromFolder, const char* from, int toFolder, const char* to);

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
