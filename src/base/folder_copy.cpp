#include "base/folder_copy.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_calls.h"
#include "base/files.h"
#include "base/folder.h"

namespace base {

namespace {

// What the copy has made so far, newest last, so that a failed copy takes back exactly that.
class MadeEntries {
 public:
  void file(const std::shared_ptr<Folder>& folder, const Bytes& name) { made_.push_back({folder, name, false}); }
  void folder(const std::shared_ptr<Folder>& folder, const Bytes& name) { made_.push_back({folder, name, true}); }
  void takeBack() {
    for (auto entry = made_.rbegin(); entry != made_.rend(); ++entry) {
      ::unlinkat(entry->parent->descriptor(), entry->name.c_str(), entry->isFolder ? AT_REMOVEDIR : 0);
    }
    made_.clear();
  }

 private:
  struct Entry {
    std::shared_ptr<Folder> parent;
    Bytes name;
    bool isFolder;
  };
  std::vector<Entry> made_;
};

// The names in an open folder, "." and ".." left out.
std::vector<Bytes> EntryNames(const Folder& folder) {
  const int fd = ::openat(folder.descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) ThrowErrno(errno);
  DIR* listing = ::fdopendir(fd);
  if (listing == nullptr) {
    const int err = errno;
    ::close(fd);
    ThrowErrno(err);
  }
  std::vector<Bytes> names;
  errno = 0;
  while (const dirent* entry = ::readdir(listing)) {
    const Bytes name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
    errno = 0;
  }
  const int err = errno;
  ::closedir(listing);
  if (err != 0) ThrowErrno(err);
  return names;
}

// A new file, made exclusively: nothing that appeared at the name meanwhile is written through. A file it
// made and could not fill is removed again.
void WriteNewFile(const Folder& folder, const Bytes& name, std::string_view contents) {
  FileCalls& calls = CurrentFileCalls();
  const int fd =
      calls.open(folder.descriptor(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) ThrowErrno(errno);
  int err = 0;
  try {
    WriteAll(calls, fd, contents);
    if (calls.fsync(fd) != 0) err = errno;
  } catch (const FileError&) {
    calls.close(fd);
    calls.unlink(folder.descriptor(), name.c_str());
    throw;
  }
  if (calls.close(fd) != 0 && err == 0) err = errno;
  if (err != 0) {
    calls.unlink(folder.descriptor(), name.c_str());
    ThrowErrno(err);
  }
}

// `copy` is the new folder itself: where it lies within the source, it is not copied into itself again and
// again.
void CopyEntries(const Folder& from, const std::shared_ptr<Folder>& to, const FolderIdentity& copy, MadeEntries& made) {
  std::string contents;
  for (const Bytes& name : EntryNames(from)) {
    struct stat info {};
    if (::fstatat(from.descriptor(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) ThrowErrno(errno);
    if (S_ISREG(info.st_mode)) {
      ReadWholeFile(from, name, contents, Links::Refuse);
      WriteNewFile(*to, name, contents);
      made.file(to, name);
    } else if (S_ISDIR(info.st_mode)) {
      const Folder subfolder(from, name);
      if (subfolder.identity() == copy) continue;
      if (::mkdirat(to->descriptor(), name.c_str(), 0777) != 0) ThrowErrno(errno);
      made.folder(to, name);
      CopyEntries(subfolder, std::make_shared<Folder>(*to, name), copy, made);
    }
  }
}

}  // namespace

FolderCopy CopyFolderAnew(const Bytes& source, const Bytes& target) {
  const Folder from(source);
  if (::mkdir(target.c_str(), 0777) != 0) {
    if (errno == EEXIST) return FolderCopy::TargetExists;
    ThrowErrno(errno);
  }
  MadeEntries made;
  try {
    const auto to = std::make_shared<Folder>(target);
    CopyEntries(from, to, to->identity(), made);
  } catch (...) {
    made.takeBack();
    ::rmdir(target.c_str());
    throw;
  }
  return FolderCopy::Copied;
}

}  // namespace base
