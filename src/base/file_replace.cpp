#include "base/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "base/errors.h"
#include "base/files.h"
#include "base/temporary_file.h"

namespace base {

int FileCalls::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t FileCalls::read(int fd, void* data, std::size_t size) { return ::read(fd, data, size); }
ssize_t FileCalls::write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }
int FileCalls::fsync(int fd) { return ::fsync(fd); }
int FileCalls::close(int fd) { return ::close(fd); }
int FileCalls::rename(const char* from, const char* to) { return ::rename(from, to); }
int FileCalls::unlink(const char* path) { return ::unlink(path); }
int FileCalls::mayWrite(const char* path) { return ::faccessat(AT_FDCWD, path, W_OK, AT_EACCESS); }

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

void WriteAll(FileCalls& calls, int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = calls.write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno);
    }
    if (written == 0) ThrowErrno(ENOSPC);
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

FileCalls& CurrentFileCalls() { return Calls(); }

ScopedFileCalls::ScopedFileCalls(FileCalls& calls) : previous_(current.exchange(&calls)) {}
ScopedFileCalls::~ScopedFileCalls() { current = previous_; }

FileStamp ReplaceFile(const Bytes& path, std::string_view contents) {
  return ReplaceFile(path, [contents](const PieceWriter& write) { write(contents); });
}

FileStamp ReplaceFile(const Bytes& path, const std::function<void(const PieceWriter& write)>& produce) {
  FileCalls& calls = Calls();

  // A file that may not be written is not replaced either, as when it would be overwritten in place.
  struct stat existing {};
  const bool exists = ::stat(path.c_str(), &existing) == 0;
  if (exists && calls.mayWrite(path.c_str()) != 0) ThrowErrno(errno);

  RemoveStaleTemporaries(path);
  const TemporaryFile temporary = CreateTemporary(calls, path);
  const RemoveOnSignal removeOnSignal(temporary.path);

  bool open = true;
  struct stat written {};
  try {
    // The replacement keeps the permissions of the file it replaces.
    if (exists) ::fchmod(temporary.fd, existing.st_mode & 07777);
    produce([&](std::string_view piece) { WriteAll(calls, temporary.fd, piece); });
    if (calls.fsync(temporary.fd) != 0) ThrowErrno(errno);
    if (::fstat(temporary.fd, &written) != 0) ThrowErrno(errno);
    open = false;
    if (calls.close(temporary.fd) != 0) ThrowErrno(errno);
    if (calls.rename(temporary.path.c_str(), path.c_str()) != 0) ThrowErrno(errno);
  } catch (...) {
    if (open) calls.close(temporary.fd);
    calls.unlink(temporary.path.c_str());
    throw;
  }
  // The rename gives the file a new change time: the stamp is taken from the name once it holds the file.
  // Should another writer have put its own file there already, the stamp stays the one written, which no
  // file at the name will match.
  struct stat named {};
  if (::lstat(path.c_str(), &named) == 0 && named.st_dev == written.st_dev && named.st_ino == written.st_ino) {
    return StampOf(named);
  }
  return StampOf(written);
}

}  // namespace base
