#pragma once
// File services: the working directory, reading whole files, looking at and removing files, listing a
// folder. Every failure raises FileError with the program's code for the operating system's error.
#include <atomic>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/disk_name.h"

struct stat;

namespace base {

class Folder;

Bytes GetCurrentDir();
// Makes the open folder the working directory.
void EnterFolder(const Folder& folder);

// The folder's path joined with a name (the platform's separator).
Bytes JoinPath(std::string_view folder, std::string_view name);

// What a read saw of a file, enough to tell later whether it is still the same file with the same bytes:
// its size and modification time, which anyone may set back (`touch -d`, `cp -p`), and the device, inode
// and change time, which no user can: a rewrite with its old time put back, or another file renamed over
// it, changes them.
struct FileStamp {
  std::int64_t size = 0;
  std::int64_t modifiedSeconds = 0;
  std::int64_t modifiedNanoseconds = 0;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t changedSeconds = 0;
  std::int64_t changedNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of what `fstat`, `stat` or `lstat` gave.
FileStamp StampOf(const struct ::stat& info);

// Whether the last part of a path may be a symbolic link: yes for a path the user chose (the survey
// definition), no for a file someone else dropped into the data folder.
enum class Links { Follow, Refuse };

// Reads the whole file into `buffer` (its capacity is reused from call to call). Files come from other
// people: the open never blocks (a named pipe), and only a regular file is read; anything else, or a
// symbolic link where links are refused, fails as a folder does ("access denied"). At most the size the
// file has when it is opened is read, so a file that grows while it is read cannot make the read endless.
//
// A big file is read a piece at a time, and the buffer grows with what has been read. Once `stop` is set,
// the read ends before its next piece and leaves `buffer` empty: whoever set it wants none of the file.
//
// The file `name` of an open folder, whatever the working directory is.
FileStamp ReadWholeFile(const Folder& folder, const Bytes& name, std::string& buffer, Links links,
                        const std::atomic<bool>* stop = nullptr);
// The same by a path (a relative one is taken from the working directory).
FileStamp ReadWholeFile(const Bytes& path, std::string& buffer, Links links, const std::atomic<bool>* stop = nullptr);

// Names of the plain (regular, not symbolic link) files of `folder` that match `mask` (wildcards * and ?,
// letters compared without regard to case), leaving out hidden files (a name that begins with "."),
// sorted ascending without regard to letter case, ties broken by bytes.
std::vector<DiskName> ListPlainFiles(const Folder& folder, std::string_view mask);
// Whether a plain file called `name` is among them: it matches `mask` and is not hidden.
bool ListedByMask(std::string_view name, std::string_view mask);

// The entries of `folder` (of any kind) named `name` when letter case is not minded, as a folder copied
// from Windows names them ("DATA", "Data0.TXT"): `name` alone when an entry has that very name, otherwise
// every entry that matches, sorted by bytes. `name` holds no wildcard.
std::vector<DiskName> NamesIgnoringCase(const Folder& folder, std::string_view name);

// Names of the folders in `folder`, hidden ones and symbolic links to a folder among them, in the order the
// system gives them.
std::vector<DiskName> ListFolders(const Bytes& folder);

// The stamp of the entry at `path`, or `name` in `folder`, as it is now, the entry itself (a symbolic link
// is not followed); none when it is no regular file. Raises FileError when it cannot be looked at.
std::optional<FileStamp> StampOfPlainFile(const Bytes& path);
std::optional<FileStamp> StampOfPlainFile(const Folder& folder, const Bytes& name);

// Deletes the file `name` of `folder` (a symbolic link is removed itself, never followed). Raises FileError
// when it cannot be deleted.
void RemoveFile(const Folder& folder, const Bytes& name);

}  // namespace base
