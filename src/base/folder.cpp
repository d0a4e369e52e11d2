/*
 * Opens a folder once and holds its descriptor until destruction, beside a path made absolute at
 * opening that is kept for information only.
 */
#include "base/folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/errors.h"
#include "base/files.h"

namespace base {

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

Bytes AbsolutePath(const Bytes& path) {
  if (path.starts_with('/')) return path;
  try {
    return path == "." ? GetCurrentDir() : JoinPath(GetCurrentDir(), path);
  } catch (const FileError&) {
    // A working directory without a path costs only the text; the open itself still goes ahead
    // with the path as given.
    return Bytes();
  }
}

}  // namespace

Folder::Folder(Bytes path) : path_(AbsolutePath(path)), fd_(::open(path.c_str(), kFolderFlags)) {
  // Throwing from the constructor skips the destructor, so close() never gets a negative
  // descriptor.
  if (fd_ < 0) ThrowErrno(errno);
}

Folder::Folder(const Folder& parent, const Bytes& name)
    : path_(parent.path().empty() ? Bytes() : JoinPath(parent.path(), name)),
      fd_(::openat(parent.descriptor(), name.c_str(), kFolderFlags)) {
  if (fd_ < 0) ThrowErrno(errno);
}

Folder::~Folder() { ::close(fd_); }

FolderIdentity Folder::identity() const {
  struct stat info {};
  if (::fstat(fd_, &info) != 0) ThrowErrno(errno);
  return FolderIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

}  // namespace base
