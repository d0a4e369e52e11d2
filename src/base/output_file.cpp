#include "base/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <optional>

#include "base/error_texts.h"
#include "base/errors.h"
#include "base/file_calls.h"
#include "base/file_replace.h"
#include "base/folder.h"

namespace base {

namespace {

// As many links in a row as the system itself follows.
constexpr int kMaxLinks = 40;

struct PathParts {
  Bytes folder;
  Bytes name;
};

PathParts Split(const Bytes& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == Bytes::npos) return {".", path};
  return {slash == 0 ? Bytes("/") : path.substr(0, slash), path.substr(slash + 1)};
}

[[noreturn]] void ThrowIsFolder() { throw AppError(Bytes(texts::kErrorIsFolder)); }

Bytes ReadLinkAt(int folder, const Bytes& name) {
  Bytes target(256, '\0');
  for (;;) {
    const ssize_t length = ::readlinkat(folder, name.c_str(), target.data(), target.size());
    if (length < 0) ThrowErrno(errno);
    if (static_cast<std::size_t>(length) < target.size()) {
      target.resize(static_cast<std::size_t>(length));
      return target;
    }
    target.resize(target.size() * 2);
  }
}

// Writes into what is at `path` as it is (the links followed), unless that has become a regular file since
// it was looked at: none then. No O_TRUNC: a device or a pipe has nothing to cut, and a file that took its
// place is never cut in place.
std::optional<FileStamp> WriteThrough(const Bytes& path, std::string_view contents) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) ThrowErrno(errno);
  struct stat opened {};
  try {
    if (::fstat(fd, &opened) != 0) ThrowErrno(errno);
    if (S_ISREG(opened.st_mode)) {
      ::close(fd);
      return std::nullopt;
    }
    WriteAll(CurrentFileCalls(), fd, contents);
  } catch (...) {
    ::close(fd);
    throw;
  }
  if (::close(fd) != 0 && errno != EINTR) ThrowErrno(errno);
  return StampOf(opened);
}

// A regular file, or none yet: its place at the end of its links, each link's target taken from the folder
// the link is in.
OutputPlace PlaceAtEndOfLinks(const Bytes& path) {
  PathParts parts = Split(path);
  auto folder = std::make_unique<Folder>(parts.folder);
  for (int links = 0;; ++links) {
    struct stat entry {};
    if (::fstatat(folder->descriptor(), parts.name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISLNK(entry.st_mode)) {
      break;
    }
    if (links == kMaxLinks) ThrowErrno(ELOOP);
    const Bytes linked = ReadLinkAt(folder->descriptor(), parts.name);
    if (linked.empty() || linked.ends_with('/')) ThrowIsFolder();
    parts = Split(linked);
    folder = linked.starts_with('/') ? std::make_unique<Folder>(parts.folder)
                                     : std::make_unique<Folder>(*folder, parts.folder);
  }
  if (parts.name.empty()) ThrowIsFolder();
  return {std::move(folder), std::move(parts.name)};
}

}  // namespace

FileStamp WriteOutputFile(const Bytes& path, std::string_view contents) {
  if (path.ends_with('/')) ThrowIsFolder();
  struct stat target {};
  if (::stat(path.c_str(), &target) == 0) {
    if (S_ISDIR(target.st_mode)) ThrowIsFolder();
    if (!S_ISREG(target.st_mode)) {
      if (const std::optional<FileStamp> stamp = WriteThrough(path, contents)) return *stamp;
    }
  }
  const OutputPlace place = PlaceAtEndOfLinks(path);
  return ReplaceFile(*place.folder, place.name, contents);
}

std::optional<OutputPlace> ReplacedOutputPlace(const Bytes& path) {
  if (path.ends_with('/')) return std::nullopt;
  struct stat target {};
  if (::stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) return std::nullopt;
  return PlaceAtEndOfLinks(path);
}

}  // namespace base
