#pragma once
// Test helper: the system calls of a file replacement, failing where a test asks them to. Put in place
// with platform::ScopedFileCalls. By default every call goes to the system.
#include <algorithm>
#include <cerrno>
#include <cstddef>

#include "base/file_replace.h"

namespace testing_support {

class FaultyFileCalls : public platform::FileCalls {
 public:
  // An errno for the call to fail with; 0: the call goes through.
  int openError = 0;
  int mayWriteError = 0;
  int fsyncError = 0;
  int closeError = 0;  // the file is still closed
  int renameError = 0;
  // Bytes accepted before writes fail with writeError: a disk that fills (0: every write fails).
  std::size_t writeLimit = static_cast<std::size_t>(-1);
  int writeError = ENOSPC;
  // At most this many bytes per write: short writes, as a slow device makes them.
  std::size_t writeChunk = static_cast<std::size_t>(-1);

  std::size_t written = 0;
  int closes = 0;

  // A disk with room for `room` more bytes.
  static FaultyFileCalls DiskWithRoom(std::size_t room) {
    FaultyFileCalls calls;
    calls.writeLimit = room;
    return calls;
  }

  int open(const char* path, int flags, mode_t mode) override {
    return openError != 0 ? fail(openError) : FileCalls::open(path, flags, mode);
  }
  ssize_t write(int fd, const void* data, std::size_t size) override {
    if (written >= writeLimit) return fail(writeError);
    size = std::min({size, writeLimit - written, writeChunk});
    const ssize_t done = FileCalls::write(fd, data, size);
    if (done > 0) written += static_cast<std::size_t>(done);
    return done;
  }
  int fsync(int fd) override { return fsyncError != 0 ? fail(fsyncError) : FileCalls::fsync(fd); }
  int close(int fd) override {
    ++closes;
    const int rc = FileCalls::close(fd);
    return closeError != 0 ? fail(closeError) : rc;
  }
  int rename(const char* from, const char* to) override {
    return renameError != 0 ? fail(renameError) : FileCalls::rename(from, to);
  }
  int mayWrite(const char* path) override { return mayWriteError != 0 ? fail(mayWriteError) : FileCalls::mayWrite(path); }

 private:
  static int fail(int error) {
    errno = error;
    return -1;
  }
};

}  // namespace testing_support
