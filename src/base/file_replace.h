#pragma once
// Replacing a file's contents all at once: the bytes go to a temporary file beside it, which is flushed
// and then renamed over the file. If anything fails, the file is left as it was, the temporary file is
// removed, and FileError reports the failure.
#include <sys/types.h>

#include <string_view>

#include "base/bytes.h"

namespace platform {

void ReplaceFile(const Bytes& path, std::string_view contents);

// The system calls ReplaceFile makes, each returning as the system does (-1 with errno set on failure).
// Tests put in their own to make one fail.
class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual int open(const char* path, int flags, mode_t mode);
  virtual ssize_t write(int fd, const void* data, std::size_t size);
  virtual int fsync(int fd);
  virtual int close(int fd);
  virtual int rename(const char* from, const char* to);
  virtual int unlink(const char* path);
  // 0 when the process may write the existing file.
  virtual int mayWrite(const char* path);
};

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

}  // namespace platform
