#include "base/trash.h"

#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/file_calls.h"
#include "base/file_replace.h"
#include "base/files.h"

namespace base {

namespace {

constexpr std::string_view kInfoSuffix = ".trashinfo";

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) {
      if (fd_ >= 0) ::close(fd_);
      fd_ = other.fd_;
      other.fd_ = -1;
    }
    return *this;
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }

 private:
  int fd_;
};

// The disk something is on, and the mount it is seen through: a bind mount shows a folder of a disk
// elsewhere under the same device number, yet a rename across the two fails all the same.
struct Place {
  dev_t device = 0;
  ino_t inode = 0;
  std::uint64_t mount = 0;
  bool mountKnown = false;
};

std::optional<Place> PlaceOf(int folderFd, const char* path, int flags) {
  struct statx info {};
  if (::statx(folderFd, path, flags, STATX_INO | STATX_MNT_ID, &info) != 0) return std::nullopt;
  Place place;
  place.device = makedev(info.stx_dev_major, info.stx_dev_minor);
  place.inode = info.stx_ino;
  place.mountKnown = (info.stx_mask & STATX_MNT_ID) != 0;
  place.mount = info.stx_mnt_id;
  return place;
}

// Older kernels report no mount ids; then the device number alone tells.
bool SameMount(const Place& a, const Place& b) {
  return a.device == b.device && (!a.mountKnown || !b.mountKnown || a.mount == b.mount);
}

// Why a file cannot go to the trash: the system's reason where it says something to the user (a full disk,
// a folder that may not be written), else that there is no trash to take it (a link or someone else's
// folder where a trash should be, another disk, a trash folder gone meanwhile). Never "file not found",
// which would say the file itself is gone.
[[noreturn]] void Refuse(int err) {
  switch (err) {
    case 0:
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
    case EXDEV:
      ThrowNoTrash();
    default:
      ThrowErrno(err);
  }
}

Bytes ParentOf(Bytes path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  const std::size_t slash = path.rfind('/');
  if (slash == Bytes::npos) return ".";
  return slash == 0 ? Bytes("/") : path.substr(0, slash);
}

// The folder the home trash is kept in: $XDG_DATA_HOME, else ~/.local/share; nullopt without a home.
std::optional<Bytes> DataHome() {
  const char* dataHome = ::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && dataHome[0] == '/') return Bytes(dataHome);
  Bytes home;
  const char* homeVariable = ::getenv("HOME");
  if (homeVariable != nullptr && homeVariable[0] == '/') {
    home = homeVariable;
  } else {
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    while (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
      buffer.resize(buffer.size() * 2);
    }
    if (found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/') return std::nullopt;
    home = found->pw_dir;
  }
  return JoinPath(home, ".local/share");
}

// The disk a folder not yet made will be on: that of the nearest entry above it that exists. The entry
// itself, not where a link there points: a link is no trash, and the file's disk does not make it one.
std::optional<Place> PlaceToBe(Bytes path) {
  for (;;) {
    if (auto place = PlaceOf(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW)) return place;
    if (errno != ENOENT || path == "/") return std::nullopt;
    path = ParentOf(path);
  }
}

// Makes the folder and the missing ones above it, private to the user as the data home should be.
// Returns 0 or the errno.
int MakeFolders(const Bytes& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
  if (errno != ENOENT || path == "/") return errno;
  if (const int err = MakeFolders(ParentOf(path)); err != 0) return err;
  return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}

Descriptor OpenFolderNoLink(int parentFd, const char* name) {
  return Descriptor(::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// A trash folder, made (0700) when missing. Only a real folder of this user's is used: through a symbolic
// link planted there, or in a folder someone else made, the user's files would land where others may read
// or remove them.
Descriptor OpenOwnFolder(int parentFd, const char* name) {
  Descriptor folder = OpenFolderNoLink(parentFd, name);
  if (!folder.valid() && errno == ENOENT) {
    if (::mkdirat(parentFd, name, 0700) != 0 && errno != EEXIST) Refuse(errno);
    folder = OpenFolderNoLink(parentFd, name);
  }
  if (!folder.valid()) Refuse(errno);
  struct stat info {};
  if (::fstat(folder.get(), &info) != 0) Refuse(errno);
  if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) Refuse(0);
  return folder;
}

// Refuses a path that does not lead from `/` back to the open folder `folder` (device and inode): what the
// system tells of a folder on a disk detached since (`umount -l`), or seen from another root, is a path
// that names another folder, or none. No file manager could put a file back there.
void RefuseUnlessLeadsBack(const Bytes& path, const struct stat& folder) {
  FileCalls& calls = CurrentFileCalls();
  const int fd = calls.open(AT_FDCWD, path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) Refuse(errno);
  struct stat info {};
  const bool same = ::fstat(fd, &info) == 0 && info.st_dev == folder.st_dev && info.st_ino == folder.st_ino;
  calls.close(fd);
  if (!same) Refuse(0);
}

// Where an open folder is now, as a path from `/` that leads back to it: a path it was once opened by may
// name another folder by now, or none.
Bytes PathOf(int folder) {
  struct stat info {};
  if (::fstat(folder, &info) != 0) Refuse(errno);
  if (info.st_nlink == 0) Refuse(0);  // removed: it is nowhere to be put back to
  const std::string link = "/proc/self/fd/" + std::to_string(folder);
  std::string path(PATH_MAX, '\0');
  const ssize_t size = ::readlink(link.c_str(), path.data(), path.size());
  // A folder deeper than PATH_MAX has a path no file manager can put a file back to: it stays.
  if (size < 0 && errno == ENAMETOOLONG) ThrowTooDeepForTrash();
  if (size >= static_cast<ssize_t>(path.size())) ThrowTooDeepForTrash();
  if (size <= 0) Refuse(0);  // no /proc: no path to record
  path.resize(static_cast<std::size_t>(size));
  if (path[0] != '/') Refuse(0);  // out of this process's reach (another root)
  RefuseUnlessLeadsBack(path, info);
  return path;
}

}  // namespace

struct FolderTrash::Opened {
  Descriptor files;
  Descriptor info;
  // The top of the disk for a trash there, which the recorded paths are relative to; none for the home
  // trash, whose paths are absolute.
  Descriptor top;
};

namespace {

using Trash = std::unique_ptr<FolderTrash::Opened>;

// The trash `name` in the folder `parentFd`, only where a path from `/` leads to that folder: a trash no
// path reaches (on a disk detached since) restores nothing.
Trash OpenTrash(int parentFd, const char* name, Descriptor top) {
  PathOf(parentFd);
  const Descriptor folder = OpenOwnFolder(parentFd, name);
  return Trash(new FolderTrash::Opened{OpenOwnFolder(folder.get(), "files"), OpenOwnFolder(folder.get(), "info"),
                                       std::move(top)});
}

Trash OpenHomeTrash(const Bytes& dataHome) {
  if (const int err = MakeFolders(dataHome); err != 0) Refuse(err);
  const Descriptor folder(::open(dataHome.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) Refuse(errno);
  return OpenTrash(folder.get(), "Trash", Descriptor());
}

Trash OpenDiskTrash(Descriptor top) {
  const std::string uid = std::to_string(::geteuid());
  // A .Trash an administrator set up for everyone: usable only when sticky, or any user could take away
  // another's folder in it.
  const Descriptor shared = OpenFolderNoLink(top.get(), ".Trash");
  struct stat info {};
  if (shared.valid() && ::fstat(shared.get(), &info) == 0 && (info.st_mode & S_ISVTX) != 0) {
    try {
      Descriptor sharedTop(::fcntl(top.get(), F_DUPFD_CLOEXEC, 0));
      if (!sharedTop.valid()) Refuse(errno);
      return OpenTrash(shared.get(), uid.c_str(), std::move(sharedTop));
    } catch (const AppError&) {
      // the user's own trash at the top may still do
    }
  }
  const int topFd = top.get();
  return OpenTrash(topFd, (".Trash-" + uid).c_str(), std::move(top));
}

// The top of the disk the open folder is on: the highest folder above it on the same mount, reached by going
// up from the folder itself (".."), so that it is the top of the folder's disk whatever its path says now.
Descriptor TopOf(int folder, const Place& place) {
  constexpr int kFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
  Descriptor current(::openat(folder, ".", kFlags));
  if (!current.valid()) Refuse(errno);
  Place here = place;
  for (;;) {
    // A folder above that may not be passed leaves no top to be sure of.
    Descriptor parent(::openat(current.get(), "..", kFlags));
    if (!parent.valid()) Refuse(0);
    const auto above = PlaceOf(parent.get(), "", AT_EMPTY_PATH);
    if (!above) Refuse(0);
    if (!SameMount(*above, place) || (above->device == here.device && above->inode == here.inode)) break;
    current = std::move(parent);
    here = *above;
  }
  return current;
}

// The path the record holds for the file `name` of the open folder: absolute for the home trash, relative
// to the top of the disk for a trash there.
Bytes RecordedPath(const FolderTrash::Opened& trash, int folder, const Bytes& name) {
  Bytes path = PathOf(folder);
  if (trash.top.valid()) {
    const Bytes top = PathOf(trash.top.get());
    if (top == "/") {
      path.erase(0, 1);
    } else if (path == top) {
      path.clear();
    } else if (path.starts_with(top) && path[top.size()] == '/') {
      path.erase(0, top.size() + 1);
    } else {
      Refuse(0);  // moved meanwhile where the two no longer agree
    }
  }
  return path.empty() ? name : JoinPath(path, name);
}

// Path= holds the path as a URL does: every byte but RFC 2396's unreserved characters and '/' as %XX, so
// that names of any bytes (Shift_JIS, UTF-8, a line break) come back as they were.
Bytes EncodePath(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  static constexpr std::string_view kUnreserved = "-_.!~*'()/";
  Bytes encoded;
  encoded.reserve(path.size());
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
        kUnreserved.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0x0F];
    }
  }
  return encoded;
}

Bytes LocalNow() {
  const std::time_t now = std::time(nullptr);
  struct tm local {};
  char text[32] = "";
  if (::localtime_r(&now, &local) != nullptr) std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

// The name in the trash: the file's own, then NAME.2, NAME.3, … while names are taken; cut short where
// NAME.trashinfo would be too long a name.
Bytes TrashName(std::string_view name, unsigned number) {
  // Built by appending: GCC 12 at -O3 mistakes "." + std::string for an overlapping copy (-Wrestrict).
  Bytes suffix;
  if (number != 1) suffix.append(".").append(std::to_string(number));
  const std::size_t room = NAME_MAX - kInfoSuffix.size() - suffix.size();
  return Bytes(name.substr(0, room)) + suffix;
}

// Raises FileNotFound when the file `name` of the folder is gone: there is nothing of it to move.
void ThrowWhenGone(int folder, const Bytes& name) {
  struct stat info {};
  if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) {
    throw FileError(ErrorCode::FileNotFound);
  }
}

void MoveInto(const FolderTrash::Opened& trash, int folder, const Bytes& name) {
  FileCalls& calls = CurrentFileCalls();
  // The record comes first, made exclusively: a name another program is trashing under at this moment is
  // never shared, and the file is never in the trash without its record.
  for (unsigned number = 1; number < 100000; ++number) {
    const Bytes trashName = TrashName(name, number);
    const Bytes infoName = trashName + Bytes(kInfoSuffix);
    const int fd =
        calls.open(trash.info.get(), infoName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      Refuse(errno);
    }
    try {
      // The folder's path as it is now, just before the move.
      const Bytes path = RecordedPath(trash, folder, name);
      WriteAll(calls, fd, "[Trash Info]\nPath=" + EncodePath(path) + "\nDeletionDate=" + LocalNow() + "\n");
    } catch (...) {
      calls.close(fd);
      ::unlinkat(trash.info.get(), infoName.c_str(), 0);
      throw;
    }
    int err = calls.close(fd) == 0 ? 0 : errno;
    if (err == 0 && RenameNoReplace(folder, name.c_str(), trash.files.get(), trashName.c_str()) != 0) err = errno;
    if (err == 0) return;
    ::unlinkat(trash.info.get(), infoName.c_str(), 0);
    if (err == EEXIST) continue;  // a file in the trash without a record: left alone, under its name
    if (err == ENOENT) ThrowWhenGone(folder, name);
    Refuse(err);
  }
  Refuse(0);
}

}  // namespace

FolderTrash::FolderTrash(const Folder& folder) : folder_(folder) {}

FolderTrash::~FolderTrash() = default;

void FolderTrash::open() {
  try {
    const auto place = PlaceOf(folder_.descriptor(), "", AT_EMPTY_PATH);
    if (!place) Refuse(errno);
    if (const auto dataHome = DataHome()) {
      const auto homePlace = PlaceToBe(JoinPath(*dataHome, "Trash"));
      if (homePlace && SameMount(*homePlace, *place)) {
        // A home trash that cannot be used is the end: the top of the home disk is the system's, no place to
        // make a trash in.
        trash_ = OpenHomeTrash(*dataHome);
        return;
      }
    }
    try {
      trash_ = OpenDiskTrash(TopOf(folder_.descriptor(), *place));
    } catch (const FileError& error) {
      // A disk whose top the user may not write has no trash of theirs; a full one is told as such.
      if (error.code() == ErrorCode::DiskFull || error.code() == ErrorCode::TooManyOpenFiles) throw;
      ThrowNoTrash();
    }
  } catch (const AppError&) {
    refused_ = std::current_exception();
  }
}

void FolderTrash::take(const Bytes& name) {
  // Only a regular file goes, as it is now; one gone is nothing to move.
  struct stat info {};
  if (::fstatat(folder_.descriptor(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) ThrowErrno(errno);
  if (!S_ISREG(info.st_mode)) throw FileError(ErrorCode::AccessDenied);
  if (!trash_ && !refused_) open();
  if (refused_) std::rethrow_exception(refused_);
  MoveInto(*trash_, folder_.descriptor(), name);
}

void MoveToTrash(const Folder& folder, const Bytes& name) { FolderTrash(folder).take(name); }

}  // namespace base
