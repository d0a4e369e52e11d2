#include "base/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/errors.h"
#include "base/file_calls.h"
#include "base/files.h"
#include "base/folder.h"
#include "base/temporary_file.h"

namespace base {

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
  FileCalls& calls = CurrentFileCalls();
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
