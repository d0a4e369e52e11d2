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

// The disk a path is on, and the mount it is seen through: a bind mount shows a folder of a disk elsewhere
// under the same device number, yet a rename across the two fails all the same.
struct Place {
  dev_t device = 0;
  std::uint64_t mount = 0;
  bool mountKnown = false;
};

std::optional<Place> PlaceOf(int folderFd, const char* path, int flags, mode_t* type = nullptr) {
  struct statx info {};
  if (::statx(folderFd, path, flags, STATX_TYPE | STATX_MNT_ID, &info) != 0) return std::nullopt;
  if (type != nullptr) *type = info.stx_mode & S_IFMT;
  Place place;
  place.device = makedev(info.stx_dev_major, info.stx_dev_minor);
  place.mountKnown = (info.stx_mask & STATX_MNT_ID) != 0;
  place.mount = info.stx_mnt_id;
  return place;
}

// Older kernels report no mount ids; then the device number alone tells.
bool SameMount(const Place& a, const Place& b) {
  return a.device == b.device && (!a.mountKnown || !b.mountKnown || a.mount == b.mount);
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

// The disk a folder not yet made will be on: that of the nearest folder above it that exists.
std::optional<Place> PlaceToBe(Bytes path) {
  for (;;) {
    if (auto place = PlaceOf(AT_FDCWD, path.c_str(), 0)) return place;
    if (errno != ENOENT || path == "/") return std::nullopt;
    path = ParentOf(path);
  }
}

// Makes the folder and the missing ones above it, private to the user as the data home should be.
bool MakeFolders(const Bytes& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
  if (errno != ENOENT || path == "/") return false;
  if (!MakeFolders(ParentOf(path))) return false;
  return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

Descriptor OpenFolderNoLink(int parentFd, const char* name) {
  return Descriptor(::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// A trash folder, made (0700) when missing. Only a real folder of this user's is used: through a symbolic
// link planted there, or in a folder someone else made, the user's files would land where others may read
// or remove them.
Descriptor OpenOwnFolder(int parentFd, const char* name) {
  Descriptor folder = OpenFolderNoLink(parentFd, name);
  if (!folder.valid() && errno == ENOENT && ::mkdirat(parentFd, name, 0700) == 0) {
    folder = OpenFolderNoLink(parentFd, name);
  }
  struct stat info {};
  if (!folder.valid() || ::fstat(folder.get(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
    return Descriptor();
  }
  return folder;
}

struct Trash {
  Descriptor files;
  Descriptor info;
  // The folder the recorded paths are relative to: the top of the disk for a trash there; empty for the
  // home trash, whose paths are absolute.
  Bytes top;
};

std::optional<Trash> OpenTrash(int parentFd, const char* name, Bytes top) {
  const Descriptor folder = OpenOwnFolder(parentFd, name);
  if (!folder.valid()) return std::nullopt;
  Trash trash{OpenOwnFolder(folder.get(), "files"), OpenOwnFolder(folder.get(), "info"), std::move(top)};
  if (!trash.files.valid() || !trash.info.valid()) return std::nullopt;
  return trash;
}

std::optional<Trash> OpenHomeTrash(const Bytes& dataHome) {
  if (!MakeFolders(dataHome)) return std::nullopt;
  const Descriptor folder(::open(dataHome.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return std::nullopt;
  return OpenTrash(folder.get(), "Trash", Bytes());
}

std::optional<Trash> OpenDiskTrash(const Bytes& top) {
  const Descriptor topFolder(::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!topFolder.valid()) return std::nullopt;
  const std::string uid = std::to_string(::geteuid());
  // A .Trash an administrator set up for everyone: usable only when sticky, or any user could take away
  // another's folder in it.
  const Descriptor shared = OpenFolderNoLink(topFolder.get(), ".Trash");
  struct stat info {};
  if (shared.valid() && ::fstat(shared.get(), &info) == 0 && (info.st_mode & S_ISVTX) != 0) {
    if (auto trash = OpenTrash(shared.get(), uid.c_str(), top)) return trash;
  }
  return OpenTrash(topFolder.get(), (".Trash-" + uid).c_str(), top);
}

// The top of the disk the folder is on: the highest folder above it on the same mount.
Bytes TopOf(Bytes folder, const Place& place) {
  while (folder != "/") {
    const Bytes parent = ParentOf(folder);
    const auto parentPlace = PlaceOf(AT_FDCWD, parent.c_str(), 0);
    if (!parentPlace || !SameMount(*parentPlace, place)) break;
    folder = parent;
  }
  return folder;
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
  const Bytes suffix = number == 1 ? Bytes() : "." + std::to_string(number);
  const std::size_t room = NAME_MAX - kInfoSuffix.size() - suffix.size();
  return Bytes(name.substr(0, room)) + suffix;
}

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Renames without replacing whatever is at the target. Returns 0 or the errno.
int RenameNoReplace(int fromFolder, const char* from, int toFolder, const char* to) {
  if (::renameat2(fromFolder, from, toFolder, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
  // A file system that cannot refuse to replace: the name at least was free just before.
  struct stat info {};
  if (::fstatat(toFolder, to, &info, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
  if (errno != ENOENT) return errno;
  return ::renameat(fromFolder, from, toFolder, to) == 0 ? 0 : errno;
}

enum class Outcome { Moved, Failed, OtherDisk };

Outcome MoveInto(const Trash& trash, int folder, const Bytes& name, const Bytes& original) {
  const Bytes recorded = trash.top.empty() ? original : original.substr(trash.top == "/" ? 1 : trash.top.size() + 1);
  const Bytes info = "[Trash Info]\nPath=" + EncodePath(recorded) + "\nDeletionDate=" + LocalNow() + "\n";
  // The record comes first, made exclusively: a name another program is trashing under at this moment is
  // never shared, and the file is never in the trash without its record.
  for (unsigned number = 1; number < 100000; ++number) {
    const Bytes trashName = TrashName(name, number);
    const Bytes infoName = trashName + Bytes(kInfoSuffix);
    const int fd =
        ::openat(trash.info.get(), infoName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return Outcome::Failed;
    }
    const bool written = WriteAll(fd, info);
    const bool closed = ::close(fd) == 0;
    const int err =
        written && closed ? RenameNoReplace(folder, name.c_str(), trash.files.get(), trashName.c_str()) : EIO;
    if (err == 0) return Outcome::Moved;
    ::unlinkat(trash.info.get(), infoName.c_str(), 0);
    if (err == EEXIST) continue;  // a file in the trash without a record: left alone, under its name
    return err == EXDEV ? Outcome::OtherDisk : Outcome::Failed;
  }
  return Outcome::Failed;
}

}  // namespace

bool MoveToTrash(const Bytes& path) {
  const std::size_t slash = path.rfind('/');
  const Bytes name = slash == Bytes::npos ? path : path.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") return false;
  // The recorded path is the real one: a folder link the user went through may be gone when the file is
  // put back.
  const Bytes given = slash == Bytes::npos ? Bytes(".") : slash == 0 ? Bytes("/") : path.substr(0, slash);
  char* resolved = ::realpath(given.c_str(), nullptr);
  if (resolved == nullptr) return false;
  const Bytes folderPath(resolved);
  ::free(resolved);
  const Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return false;
  mode_t type = 0;
  const auto place = PlaceOf(folder.get(), name.c_str(), AT_SYMLINK_NOFOLLOW, &type);
  if (!place || type != S_IFREG) return false;
  const Bytes original = JoinPath(folderPath, name);

  if (const auto dataHome = DataHome()) {
    const auto homePlace = PlaceToBe(JoinPath(*dataHome, "Trash"));
    if (homePlace && homePlace->device == place->device) {
      // A home trash that cannot be used is the end: the top of the home disk is the system's, no place to
      // make a trash in.
      const auto trash = OpenHomeTrash(*dataHome);
      if (!trash) return false;
      const Outcome outcome = MoveInto(*trash, folder.get(), name, original);
      // Another mount of the same disk: the disk's own trash may still take it.
      if (outcome != Outcome::OtherDisk) return outcome == Outcome::Moved;
    }
  }
  const auto trash = OpenDiskTrash(TopOf(folderPath, *place));
  return trash && MoveInto(*trash, folder.get(), name, original) == Outcome::Moved;
}

}  // namespace base
