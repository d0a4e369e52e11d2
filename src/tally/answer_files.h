#pragma once
// The answer files of a tally run: where they are, and reading them in order by their names from the open
// data folder, whatever the working directory is.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/bytes.h"
#include "base/disk_name.h"
#include "base/files.h"
#include "base/folder.h"

namespace tally {

// How many threads the reader below reads `files` files with: one per processor, at most four, and no
// more than the files.
std::size_t AnswerReadingThreads(std::size_t files);

// Reads the named answer files whole, in order, ahead of the walk on threads of their own: the time of
// opening and reading the files (most of a tally) overlaps the walk, and on a machine with more than one
// processor the files are read side by side, each thread ("lane") taking every n-th file. The tally walks
// each with WalkAnswerContents, which splits the lines in place as it goes: only the lines of the files in
// hand are ever held, and no store grows with a file's number of lines. The walk, when it has to wait,
// waits for a batch of files but only briefly: a read that stalls holds back no file read before it.
//
// A thread the system will not start (a limit on processes) is no error: next() reads that lane's files
// itself, in turn, and the files and their errors come out the same.
//
// Past a file that cannot be read, only what was already under way is read. The names must stay as they are
// while the reader lives. Destroying it stops the reading and never waits on a file: a thread waiting for
// room, or done, is joined; one in the middle of a read (a share that stalls, a huge file) is left to end on
// its own. That one finishes the piece it is reading (at most 1 MiB), reads no more of the file, and holds
// nothing of the reader's: only its lane, the name it copied and its share of the folder, which stays open
// until the last thread is done with it.
class AnswerFileReader {
 public:
  // The files `names` of `folder`.
  AnswerFileReader(std::shared_ptr<const base::Folder> folder, const std::vector<base::DiskName>& names);
  ~AnswerFileReader();
  AnswerFileReader(const AnswerFileReader&) = delete;
  AnswerFileReader& operator=(const AnswerFileReader&) = delete;

  // The bytes of the next file, valid until the next call. A symbolic link or anything but a regular file
  // is refused; the error of a file that cannot be read is raised here, when its turn comes.
  std::string& next();
  // What the last file's read saw of it (see base::FileStamp).
  const base::FileStamp& stamp() const { return current_.stamp; }

 private:
  struct FileRead {
    std::string contents;
    base::FileStamp stamp;
    std::exception_ptr error;
  };

  // The files a lane has read ahead: every n-th name, from its first on. Shared by the reader and the lane's
  // thread, so that a thread left in a read still has it after the reader is gone.
  //
  // The walk takes all the files there are at once and hands back the buffers and the room they held the
  // next time it comes for more, so that it takes the lane's mutex once for many files; the thread takes it
  // once a file, to hand the file over and take the next name. What the walk holds still counts against the
  // room ahead until it is handed back.
  struct Lane {
    std::size_t files = 0;  // names this lane reads
    std::mutex mutex;
    std::condition_variable filesReady;
    std::condition_variable roomFreed;
    std::deque<FileRead> ahead;  // read, not yet taken
    std::size_t aheadFiles = 0;  // read and not handed back: `ahead` and what the walk holds
    std::size_t aheadBytes = 0;
    std::vector<std::string> spare;  // buffers handed back, reused so that a file costs no allocation
    std::size_t wanted = 0;          // files the walk waits for; 0 while it is not waiting
    bool readerWaiting = false;
    bool readerDone = false;
    bool reading = false;  // the thread is inside a file's read
    // Set under the mutex; looked at without it between the pieces of a read.
    std::atomic<bool> stopping{false};

    // The walk's own, without the mutex: the files taken, and what it has done with since it last came.
    alignas(64) std::deque<FileRead> inHand;  // apart from what the thread writes
    std::size_t usedFiles = 0;
    std::size_t usedBytes = 0;
    std::vector<std::string> handedBack;

    bool roomToReadAhead() const;
    bool roomForABatch() const;
  };

  // Takes the lane's next file into current_, waiting for the lane's thread when none is read yet.
  void takeFrom(Lane& lane, std::size_t takenHere);

  static void readLane(Lane& lane, const base::Folder& folder, const std::vector<base::DiskName>& names,
                       std::size_t first, std::size_t stride);
  void stop();

  const std::shared_ptr<const base::Folder> folder_;
  const std::vector<base::DiskName>& names_;
  std::size_t taken_ = 0;
  FileRead current_;
  std::vector<std::shared_ptr<Lane>> lanes_;
  std::vector<std::thread> threads_;  // one per lane; none where the system would not start one
};

// How the reader starts a thread: as std::thread does, raising std::system_error when the system has none
// to give. Tests put their own in place to refuse starts where no real limit can be set, or to learn when
// a thread left in a read has ended.
using ThreadStarter = std::function<std::thread(std::function<void()> body)>;

// Puts `starter` in place for its lifetime.
class ScopedThreadStarter {
 public:
  explicit ScopedThreadStarter(ThreadStarter starter);
  ~ScopedThreadStarter();
  ScopedThreadStarter(const ScopedThreadStarter&) = delete;
  ScopedThreadStarter& operator=(const ScopedThreadStarter&) = delete;

 private:
  ThreadStarter starter_;
  const ThreadStarter* previous_;
};

}  // namespace tally
