#pragma once
// The answer files of a tally run: where they are, and reading them in order by their bare names from the
// data folder (the listing, through the window's file list, makes it the working directory).
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/bytes.h"
#include "base/files.h"

namespace tally {

inline constexpr std::string_view kDataFolderName = "data";
inline constexpr std::string_view kAnswerFileMask = "*.ans";

// The data folder: the start folder's "data". An empty start folder is one that could not be captured at
// start-up (removed, no access): every command that would touch the data folder refuses with the same
// error as the start-up, rather than act on some other folder.
platform::Bytes DataFolder(const platform::Bytes& startDir);

// The error for a start folder that could not be captured.
[[noreturn]] void ThrowStartFolderUnknown();

// Reads the named answer files whole, in order, ahead of the walk on threads of their own: the time of
// opening and reading the files (most of a tally) overlaps the walk, and on a machine with more than one
// processor the files are read side by side, each thread taking every n-th file. The tally walks each with
// WalkAnswerContents, which splits the lines in place as it goes: only the lines of the files in hand are
// ever held, and no store grows with a file's number of lines.
//
// Past a file that cannot be read, only what was already under way is read. The names and the working
// directory must stay as they are while the reader lives; destroying it stops the reading.
class AnswerFileReader {
 public:
  explicit AnswerFileReader(const std::vector<platform::Bytes>& names);
  ~AnswerFileReader();
  AnswerFileReader(const AnswerFileReader&) = delete;
  AnswerFileReader& operator=(const AnswerFileReader&) = delete;

  // The bytes of the next file, valid until the next call. A symbolic link or anything but a regular file
  // is refused; the error of a file that cannot be read is raised here, when its turn comes.
  std::string& next();
  // The size and modification time the last file's read saw.
  const platform::FileStamp& stamp() const { return current_.stamp; }

 private:
  struct FileRead {
    std::string contents;
    platform::FileStamp stamp;
    std::exception_ptr error;
  };

  // One reading thread and the files it has read ahead: every n-th name, from its first on.
  struct Lane {
    std::size_t files = 0;  // names this lane reads
    std::mutex mutex;
    std::condition_variable filesReady;
    std::condition_variable roomFreed;
    std::deque<FileRead> ahead;       // read, not yet taken
    std::size_t aheadBytes = 0;
    std::vector<std::string> spare;   // buffers handed back, reused so that a file costs no allocation
    std::size_t wanted = 0;           // files the walk waits for; 0 while it is not waiting
    bool readerWaiting = false;
    bool readerDone = false;
    bool stopping = false;
    std::thread thread;

    bool roomToReadAhead() const;
    bool roomForABatch() const;
  };

  void readLane(Lane& lane, std::size_t first);

  const std::vector<platform::Bytes>& names_;
  std::size_t taken_ = 0;
  FileRead current_;
  std::vector<std::unique_ptr<Lane>> lanes_;
};

}  // namespace tally
