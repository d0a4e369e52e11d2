/*
 * Passes file operations to the system through virtual methods that a substitute object can
 * override. An atomic pointer holds the substitute, and null means the shared system-backed
 * object, so callers ask for the calls in place and then use them. Names resolve against an open
 * folder descriptor, which keeps them independent of the working directory.
 */
#include "base/file_calls.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "base/errors.h"

namespace base {

int FileCalls::open(int folder, const char* name, int flags, mode_t mode) {
  return ::openat(folder, name, flags, mode);
}
ssize_t FileCalls::read(int fd, void* data, std::size_t size) { return ::read(fd, data, size); }
ssize_t FileCalls::write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }
int FileCalls::fsync(int fd) { return ::fsync(fd); }
int FileCalls::close(int fd) { return ::close(fd); }
int FileCalls::rename(int folder, const char* from, const char* to) { return ::renameat(folder, from, folder, to); }
int FileCalls::renameNoReplace(int folder, const char* from, const char* to) {
  return RenameNoReplace(folder, from, folder, to);
}
int FileCalls::unlink(int folder, const char* name) { return ::unlinkat(folder, name, 0); }
int FileCalls::mayWrite(int folder, const char* name) { return ::faccessat(folder, name, W_OK, AT_EACCESS); }

namespace {

FileCalls& SystemCalls() {
  static FileCalls calls;
  return calls;
}

std::atomic<FileCalls*> current{nullptr};

FileCalls& Calls() {
  FileCalls* const calls = current.load();
  return calls != nullptr ? *calls : SystemCalls();
}

}  // namespace

int RenameNoReplace(int fromFolder, const char* from, int toFolder, const char* to) {
  if (::renameat2(fromFolder, from, toFolder, to, RENAME_NOREPLACE) == 0) return 0;
  // Only these errors lead to the fallback; any other, such as EEXIST, goes back to the caller
  // with errno intact.
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return -1;
  // A link refuses an existing target as the rename would have.
  if (::linkat(fromFolder, from, toFolder, to, 0) == 0) {
    ::unlinkat(fromFolder, from, 0);
    return 0;
  }
  if (errno != EPERM && errno != EOPNOTSUPP) return -1;
  struct stat info {};
  // Success here means the name is taken, even by a dangling symbolic link, since links are not
  // followed. Only ENOENT lets the plain rename go ahead.
  if (::fstatat(toFolder, to, &info, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return -1;
  }
  if (errno != ENOENT) return -1;
  return ::renameat(fromFolder, from, toFolder, to);
}

void WriteAll(FileCalls& calls, int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = calls.write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno);
    }
    // A write of zero bytes sets no errno, so one is supplied; looping on would never end.
    if (written == 0) ThrowErrno(ENOSPC);
    // A write may take only part: if 4 of 10 bytes go out, the next round offers the remaining 6.
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
}

FileCalls& CurrentFileCalls() { return Calls(); }

// The exchange saves the former pointer, so nested scopes restore correctly when they end in
// reverse order.
ScopedFileCalls::ScopedFileCalls(FileCalls& calls) : previous_(current.exchange(&calls)) {}
ScopedFileCalls::~ScopedFileCalls() { current = previous_; }

}  // namespace base
