#include "base/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>

#include "base/errors.h"
#include "base/file_calls.h"
#include "base/file_replace.h"
#include "base/folder.h"

namespace base {

namespace {
// What the user is told of an entry that is no regular file: what a folder in its place gives.
constexpr ErrorCode kNotAFile = ErrorCode::AccessDenied;
// The most one read call asks for: a read can be stopped between pieces, so a stop never waits on more
// than this. Answer files are far smaller and still take one call.
constexpr std::size_t kReadPiece = std::size_t{1} << 20;
}  // namespace

Bytes GetCurrentDir() {
  std::string buffer(PATH_MAX, '\0');
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) ThrowErrno(errno);
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(std::char_traits<char>::length(buffer.c_str()));
  return buffer;
}

void EnterFolder(const Folder& folder) {
  if (::fchdir(folder.descriptor()) != 0) ThrowErrno(errno);
}

Bytes JoinPath(std::string_view folder, std::string_view name) {
  Bytes path(folder);
  if (path.empty() || path.back() != '/') path += '/';
  path.append(name);
  return path;
}

namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

FileStamp StampOf(const struct stat& info) {
  FileStamp stamp;
  stamp.size = static_cast<std::int64_t>(info.st_size);
  stamp.modifiedSeconds = static_cast<std::int64_t>(info.st_mtim.tv_sec);
  stamp.modifiedNanoseconds = static_cast<std::int64_t>(info.st_mtim.tv_nsec);
  stamp.device = static_cast<std::uint64_t>(info.st_dev);
  stamp.inode = static_cast<std::uint64_t>(info.st_ino);
  stamp.changedSeconds = static_cast<std::int64_t>(info.st_ctim.tv_sec);
  stamp.changedNanoseconds = static_cast<std::int64_t>(info.st_ctim.tv_nsec);
  return stamp;
}

namespace {

// The one reading of a whole file, `name` taken from the folder open as `folder` (or AT_FDCWD).
FileStamp ReadWholeFileAt(int folder, const char* name, std::string& buffer, Links links,
                          const std::atomic<bool>* stop) {
  buffer.clear();
  const int noFollow = links == Links::Refuse ? O_NOFOLLOW : 0;
  FileDescriptor fd(::openat(folder, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | noFollow));
  if (fd.get() < 0) {
    if (errno == ELOOP && noFollow != 0) throw FileError(kNotAFile);  // a symbolic link
    ThrowErrno(errno);
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) ThrowErrno(errno);
  if (!S_ISREG(info.st_mode)) throw FileError(kNotAFile);

  // Room for the whole file is reserved, which touches no memory; the bytes are filled in as they are read,
  // so a read stopped part way has cost only what it read. A file that shrank meanwhile ends the read early.
  const auto size = static_cast<std::size_t>(info.st_size);
  buffer.reserve(size);
  FileCalls& calls = CurrentFileCalls();
  std::size_t used = 0;
  while (used < size) {
    if (stop != nullptr && stop->load(std::memory_order_relaxed)) {
      buffer.clear();
      return StampOf(info);
    }
    const std::size_t piece = std::min(size - used, kReadPiece);
    buffer.resize(used + piece);
    const ssize_t got = calls.read(fd.get(), buffer.data() + used, piece);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      buffer.clear();
      ThrowErrno(err);
    }
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  buffer.resize(used);
  return StampOf(info);
}

std::optional<FileStamp> StampOfPlainFileAt(int folder, const char* name) {
  struct stat info {};
  if (::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0) ThrowErrno(errno);
  if (!S_ISREG(info.st_mode)) return std::nullopt;
  return StampOf(info);
}

}  // namespace

FileStamp ReadWholeFile(const Folder& folder, const Bytes& name, std::string& buffer, Links links,
                        const std::atomic<bool>* stop) {
  return ReadWholeFileAt(folder.descriptor(), name.c_str(), buffer, links, stop);
}

FileStamp ReadWholeFile(const Bytes& path, std::string& buffer, Links links, const std::atomic<bool>* stop) {
  return ReadWholeFileAt(AT_FDCWD, path.c_str(), buffer, links, stop);
}

std::optional<FileStamp> StampOfPlainFile(const Bytes& path) { return StampOfPlainFileAt(AT_FDCWD, path.c_str()); }

std::optional<FileStamp> StampOfPlainFile(const Folder& folder, const Bytes& name) {
  return StampOfPlainFileAt(folder.descriptor(), name.c_str());
}

void RemoveFile(const Folder& folder, const Bytes& name) {
  if (::unlinkat(folder.descriptor(), name.c_str(), 0) != 0) ThrowErrno(errno);
}

namespace {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool MatchWildcards(std::string_view name, std::string_view mask) {
  // Iterative wildcard match with backtracking to the last '*'.
  std::size_t n = 0, m = 0, starMask = std::string_view::npos, starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || AsciiLower(mask[m]) == AsciiLower(name[n]))) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == '*') {
      starMask = m++;
      starName = n;
    } else if (starMask != std::string_view::npos) {
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

bool IsPlainFile(int folderFd, const dirent& entry) {
  if (entry.d_type == DT_REG) return true;
  if (entry.d_type != DT_UNKNOWN) return false;
  struct stat info {};
  return ::fstatat(folderFd, entry.d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode);
}

bool IsFolder(int folderFd, const dirent& entry) {
  if (entry.d_type == DT_DIR) return true;
  if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK) return false;
  struct stat info {};
  return ::fstatat(folderFd, entry.d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

namespace {

// Whether name a sorts before name b: their bytes from `from` on (the bytes before are alike) compared with
// ASCII letters in lower case, ties broken by the names' bytes.
bool CaseBlindBefore(std::string_view a, std::string_view b, std::size_t from) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = from; i < common; ++i) {
    const auto x = static_cast<unsigned char>(AsciiLower(a[i]));
    const auto y = static_cast<unsigned char>(AsciiLower(b[i]));
    if (x != y) return x < y;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

// Eight lower-cased bytes of the name from `from` on, the first the highest, missing bytes as zero: two
// keys that differ order their names as the case-blind comparison does (a name holds no zero byte).
std::uint64_t SortKey(std::string_view name, std::size_t from) {
  std::uint64_t key = 0;
  for (std::size_t i = from; i < from + 8; ++i) {
    const auto byte = i < name.size() ? static_cast<unsigned char>(AsciiLower(name[i])) : 0u;
    key = key << 8 | byte;
  }
  return key;
}

// The length of the case-blind prefix every name shares (answer files often differ only in a number).
std::size_t SharedPrefix(const std::vector<Bytes>& names) {
  if (names.empty()) return 0;
  std::size_t shared = names.front().size();
  for (const Bytes& name : names) {
    std::size_t i = 0;
    while (i < shared && i < name.size() && AsciiLower(name[i]) == AsciiLower(names.front()[i])) ++i;
    shared = i;
  }
  return shared;
}

}  // namespace

namespace {

// Reads the entries of `folder`, not "." and "..", handing each to `visit` with the listing's descriptor.
void ForEachEntry(const Folder& folder, const std::function<void(int listed, const dirent& entry)>& visit) {
  // A descriptor of its own: closing the listing must not close the folder.
  const int fd = ::openat(folder.descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) ThrowErrno(errno);
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::fdopendir(fd), ::closedir);
  if (!dir) {
    const int err = errno;
    ::close(fd);
    ThrowErrno(err);
  }
  errno = 0;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view name(entry->d_name);
    if (name != "." && name != "..") visit(::dirfd(dir.get()), *entry);
    errno = 0;
  }
  if (errno != 0) ThrowErrno(errno);
}

}  // namespace

std::vector<DiskName> NamesIgnoringCase(const Folder& folder, std::string_view name) {
  struct stat info {};
  if (::fstatat(folder.descriptor(), Bytes(name).c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0)
    return {DiskName(Bytes(name))};
  std::vector<DiskName> found;
  ForEachEntry(folder, [&](int, const dirent& entry) {
    if (MatchWildcards(entry.d_name, name)) found.emplace_back(entry.d_name);  // no wildcard: the name itself
  });
  std::sort(found.begin(), found.end(), [](const DiskName& a, const DiskName& b) { return a.bytes() < b.bytes(); });
  return found;
}

bool ListedByMask(std::string_view name, std::string_view mask) {
  return !name.empty() && name.front() != '.' && MatchWildcards(name, mask);
}

std::vector<DiskName> ListPlainFiles(const Folder& folder, std::string_view mask) {
  std::vector<Bytes> found;
  ForEachEntry(folder, [&](int listed, const dirent& entry) {
    const std::string_view name(entry.d_name);
    if (ListedByMask(name, mask) && IsPlainFile(listed, entry)) found.emplace_back(name);
  });

  // Sorted by small keys: eight bytes past the shared prefix and the name's place, so that most
  // comparisons are one of integers and the names themselves stay where they are until the end.
  struct Keyed {
    std::uint64_t key;
    std::size_t index;
  };
  const std::size_t from = SharedPrefix(found);
  std::vector<Keyed> order(found.size());
  for (std::size_t i = 0; i < found.size(); ++i) order[i] = {SortKey(found[i], from), i};
  std::sort(order.begin(), order.end(), [&](const Keyed& a, const Keyed& b) {
    if (a.key != b.key) return a.key < b.key;
    return CaseBlindBefore(found[a.index], found[b.index], from);
  });
  std::vector<DiskName> names;
  names.reserve(found.size());
  for (const Keyed& k : order) names.emplace_back(std::move(found[k.index]));
  return names;
}

std::vector<DiskName> ListFolders(const Bytes& folder) {
  std::vector<DiskName> names;
  ForEachEntry(Folder(folder), [&](int listed, const dirent& entry) {
    if (IsFolder(listed, entry)) names.emplace_back(std::string(entry.d_name));
  });
  return names;
}

}  // namespace base
