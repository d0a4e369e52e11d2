#pragma once
// File services: the working directory, reading text files under the program's line rules, listing a
// folder. Every failure raises FileError with the program's code for the operating system's error.
#include <atomic>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/bytes.h"

struct stat;

namespace platform {

Bytes GetCurrentDir();
void SetCurrentDir(const Bytes& path);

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
FileStamp ReadWholeFile(const Bytes& path, std::string& buffer, Links links,
                        const std::atomic<bool>* stop = nullptr);

// The line rules: a line ends at LF; a CR right before the LF is not part of it; a CR not followed by LF
// is dropped and does not end the line; Ctrl-Z at the start of a line ends the file, inside a line it ends
// that line's text (the rest up to the LF is skipped); the last line needs no line end, and a line end at
// the very end adds no empty line.
//
// Takes the lines of file contents one at a time under these rules, in place, without a copy per line:
// `contents` is rewritten as the cursor goes so that each line is a run of its bytes, and each line handed
// out views that run (valid while `contents` lives unchanged). Nothing is kept of the lines handed out, so
// a text of millions of lines costs no memory per line.
class TextLineCursor {
 public:
  explicit TextLineCursor(std::string& contents) : p_(contents.data()), end_(p_ + contents.size()) {}
  // The next line; false when the text has no more.
  bool next(std::string_view& line);

 private:
  char* p_;
  char* end_;
};

// All lines at once, in place: lines[0..n-1] view the runs of `contents` (see TextLineCursor); entries
// from n on are left as they were. Returns n.
std::size_t SplitTextLinesInPlace(std::string& contents, std::vector<std::string_view>& lines);

// Names of the plain (regular, not symbolic link) files of `folder` that match `mask` (wildcards * and ?,
// letters compared without regard to case), leaving out hidden files (a name that begins with "."),
// sorted ascending without regard to letter case, ties broken by bytes.
std::vector<Bytes> ListPlainFiles(const Bytes& folder, std::string_view mask);

// The stamp of the entry at `path` as it is now, the entry itself (a symbolic link
// is not followed); none when it is no regular file. Raises FileError when it cannot be looked at.
std::optional<FileStamp> StampOfPlainFile(const Bytes& path);

// Deletes the file by its full path (a symbolic link is removed itself, never followed). Raises FileError
// when it cannot be deleted.
void RemoveFile(const Bytes& path);

}  // namespace platform
