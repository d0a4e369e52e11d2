#include "base/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "base/errors.h"
#include "base/files.h"
#include "base/folder.h"
#include "base/temporary_file.h"

namespace base {

int FileCalls::open(int folder, const char* name, int flags, mode_t mode) {
  return ::openat(folder, name, flags, mode);
}
ssize_t FileCalls::read(int fd, void* data, std::size_t size) { return ::read(fd, data, size); }
ssize_t FileCalls::write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }
int FileCalls::fsync(int fd) { return ::fsync(fd); }
int FileCalls::close(int fd) { return ::close(fd); }
int FileCalls::rename(int folder, const char* from, const char* to) { return ::renameat(folder, from, folder, to); }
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

FileCalls& CurrentFileCalls() { return Calls(); }

ScopedFileCalls::ScopedFileCalls(FileCalls& calls) : previous_(current.exchange(&calls)) {}
ScopedFileCalls::~ScopedFileCalls() { current = previous_; }

FileStamp ReplaceFile(const Folder& folder, const Bytes& name, std::string_view contents) {
  return ReplaceFile(folder, name, [contents](const PieceWriter& write) { write(contents); });
}

FileStamp ReplaceFile(const Bytes& path, std::string_view contents) {
  const std::size_t slash = path.rfind('/');
  if (slash == Bytes::npos) return ReplaceFile(Folder("."), path, contents);
  return ReplaceFile(Folder(slash == 0 ? Bytes("/") : path.substr(0, slash)), path.substr(slash + 1), contents);
}

FileStamp ReplaceFile(const Folder& folder, const Bytes& name,
                      const std::function<void(const PieceWriter& write)>& produce) {
  FileCalls& calls = Calls();
  const int at = folder.descriptor();

  // A file that may not be written is not replaced either, as when it would be overwritten in place.
  struct stat existing {};
  const bool exists = ::fstatat(at, name.c_str(), &existing, 0) == 0;
  if (exists && calls.mayWrite(at, name.c_str()) != 0) ThrowErrno(errno);

  RemoveStaleTemporaries(at, name);
  const TemporaryFile temporary = CreateTemporary(calls, at, name);
  const RemoveOnSignal removeOnSignal(at, temporary.name);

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
    // Still locked (`temporary` holds the lock until it goes): no other run's clean-up takes it meanwhile.
    if (calls.rename(at, temporary.name.c_str(), name.c_str()) != 0) ThrowErrno(errno);
  } catch (...) {
    calls.unlink(at, temporary.name.c_str());
    if (open) calls.close(temporary.fd);
    throw;
  }
  // The rename gives the file a new change time: the stamp is taken from the name once it holds the file.
  // Should another writer have put its own file there already, the stamp stays the one written, which no
  // file at the name will match.
  struct stat named {};
  if (::fstatat(at, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == written.st_dev &&
      named.st_ino == written.st_ino) {
    return StampOf(named);
  }
  return StampOf(written);
}

}  // namespace base
