/*
 * Wraps the POSIX file calls: the current folder, reading a file whole or as lines, removing a
 * file, and listing a folder by mask. A failed system call hands its errno to ThrowErrno, while
 * RemoveFile answers with false instead. ReadTextLines passes the buffer filled by ReadWholeFile
 * on to SplitTextLines, and ListPlainFiles picks names by mask and file type before sorting them.
 * Nothing is kept between calls except the process's own current folder, against which relative
 * paths are resolved.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>

#include "platform/errors.h"

namespace platform {

Bytes GetCurrentDir() {
  std::string buffer(PATH_MAX, '\0');
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    // ERANGE says only that the path is longer than the buffer, so the call is repeated with twice
    // the room.
    if (errno != ERANGE) ThrowErrno(errno);
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(std::char_traits<char>::length(buffer.c_str()));
  return buffer;
}

void SetCurrentDir(const Bytes& path) {
  if (::chdir(path.c_str()) != 0) ThrowErrno(errno);
}

Bytes JoinPath(std::string_view folder, std::string_view name) {
  Bytes path(folder);
  // An empty folder also gets the slash: "" and "a" give "/a", while "x/" and "a" give "x/a".
  if (path.empty() || path.back() != '/') path += '/';
  path.append(name);
  return path;
}

namespace {

// Owns one descriptor and closes it on every way out, exceptions included. Copying is deleted
// because two owners would close the same number twice.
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

void ReadWholeFile(const Bytes& path, std::string& buffer) {
  buffer.clear();
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) ThrowErrno(errno);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) ThrowErrno(errno);
  // Opening a folder for reading succeeds, so it is refused here before any read.
  if (S_ISDIR(info.st_mode)) ThrowErrno(EISDIR);
  // Size hint only: the file may change while it is read, so read until the end whatever it says.
  std::size_t chunk = info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 4096;
  // Only a read of 0 bytes ends the loop, not a short one. For a 100-byte file the first pass asks
  // for 101 bytes and gets 100; the second asks for 65536 and gets 0.
  for (;;) {
    const std::size_t used = buffer.size();
    buffer.resize(used + chunk);
    const ssize_t got = ::read(fd.get(), buffer.data() + used, chunk);
    if (got < 0) {
      // Takes the unfilled room back, so that a retry after EINTR continues at the same offset.
      buffer.resize(used);
      if (errno == EINTR) continue;
      ThrowErrno(errno);
    }
    buffer.resize(used + static_cast<std::size_t>(got));
    if (got == 0) break;
    chunk = std::max<std::size_t>(chunk, 65536);
  }
}

// Overwrites the strings already in store, keeping their memory, and returns how many are in use;
// entries beyond that count are left from an earlier call. "a\r\nb" gives "a" and "b"; "a\n" gives
// one line, with no empty one after it.
std::size_t SplitTextLines(std::string_view data, std::vector<Bytes>& store) {
  constexpr char kCtrlZ = 26;
  std::size_t count = 0;
  std::size_t pos = 0;
  while (pos < data.size() && data[pos] != kCtrlZ) {
    std::size_t end = data.find('\n', pos);
    const std::size_t next = end == std::string_view::npos ? data.size() : end + 1;
    if (end == std::string_view::npos) end = data.size();
    std::string_view raw = data.substr(pos, end - pos);
    const std::size_t ctrlZ = raw.find(kCtrlZ);
    const bool ctrlZInside = ctrlZ != std::string_view::npos;
    if (ctrlZInside) raw = raw.substr(0, ctrlZ);

    if (count == store.size()) store.emplace_back();
    Bytes& line = store[count++];
    line.clear();
    if (raw.find('\r') == std::string_view::npos) {
      line.assign(raw);
    } else {
      for (char c : raw) {
        if (c != '\r') line.push_back(c);  // lone CRs are dropped, the CR before LF is no part of the line
      }
    }
    pos = next;
  }
  return count;
}

std::vector<Bytes> ReadTextLines(const Bytes& path) {
  std::string buffer;
  ReadWholeFile(path, buffer);
  std::vector<Bytes> lines;
  lines.resize(SplitTextLines(buffer, lines));
  return lines;
}

bool RemoveFile(const Bytes& path) { return ::unlink(path.c_str()) == 0; }

namespace {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool MatchFrom(std::string_view name, std::string_view mask) {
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
      // Lets the last '*' take one more byte and tries the rest of the mask again. "aab" against
      // "*ab": 'b' fails on the second 'a', the star takes the first 'a', and "ab" then matches.
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

// Some file systems report no type, so DT_UNKNOWN needs a look at the file itself. Symbolic links
// are not followed there, which gives them the same answer as DT_LNK: not plain.
bool IsPlainFile(int folderFd, const dirent& entry) {
  if (entry.d_type == DT_REG) return true;
  if (entry.d_type != DT_UNKNOWN) return false;
  struct stat info {};
  return ::fstatat(folderFd, entry.d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

bool MatchesMask(std::string_view name, std::string_view mask) { return MatchFrom(name, mask); }

bool FileNameLess(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    // Compared as unsigned, so bytes above 0x7F sort after ASCII.
    const auto x = static_cast<unsigned char>(AsciiLower(a[i]));
    const auto y = static_cast<unsigned char>(AsciiLower(b[i]));
    if (x != y) return x < y;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  // Names that differ only in ASCII case still get a fixed order: "A.txt" before "a.txt".
  return a < b;
}

std::vector<Bytes> ListPlainFiles(const Bytes& folder, std::string_view mask) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) ThrowErrno(errno);
  std::vector<Bytes> names;
  // readdir returns null both at the end and on failure; only errno tells them apart, so it must
  // be 0 before the call.
  errno = 0;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view name(entry->d_name);
    if (name.empty() || name.front() == '.') continue;
    if (MatchesMask(name, mask) && IsPlainFile(::dirfd(dir.get()), *entry)) names.emplace_back(name);
    errno = 0;
  }
  if (errno != 0) ThrowErrno(errno);
  std::sort(names.begin(), names.end(), [](const Bytes& a, const Bytes& b) { return FileNameLess(a, b); });
  return names;
}

}  // namespace platform
