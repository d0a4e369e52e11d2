#pragma once
// Test helper: the system calls of a file replacement, failing where a test asks them to. Put in place
// with base::ScopedFileCalls. By default every call goes to the system.
//
// Also the reads of one file stalling as on a share that stops answering, and the threads a reader starts,
// watched so that a test can refuse starts and see every thread gone before it ends.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "base/file_calls.h"
#include "base/file_replace.h"

namespace testing_support {

class FaultyFileCalls : public base::FileCalls {
 public:
  // An errno for the call to fail with; 0: the call goes through.
  int openError = 0;
  int mayWriteError = 0;
  int fsyncError = 0;
  int closeError = 0;  // the file is still closed
  int renameError = 0;
  int renameNoReplaceError = 0;
  // Bytes accepted before writes fail with writeError: a disk that fills (0: every write fails).
  std::size_t writeLimit = static_cast<std::size_t>(-1);
  int writeError = ENOSPC;
  // At most this many bytes per write: short writes, as a slow device makes them.
  std::size_t writeChunk = static_cast<std::size_t>(-1);

  // Runs before every open, given the name opened: lets a test change the disk at that very point (a
  // trash record made, say). The opens the action makes itself do not run it again.
  std::function<void(const char* name)> beforeOpen;

  std::size_t written = 0;
  int closes = 0;

  // A disk with room for `room` more bytes.
  static FaultyFileCalls DiskWithRoom(std::size_t room) {
    FaultyFileCalls calls;
    calls.writeLimit = room;
    return calls;
  }

  int open(int folder, const char* name, int flags, mode_t mode) override {
    if (beforeOpen && !inHook_) {
      inHook_ = true;
      beforeOpen(name);
      inHook_ = false;
    }
    return openError != 0 ? fail(openError) : FileCalls::open(folder, name, flags, mode);
  }
  ssize_t write(int fd, const void* data, std::size_t size) override {
    if (written >= writeLimit) return fail(writeError);
    size = std::min({size, writeLimit - written, writeChunk});
    const ssize_t done = FileCalls::write(fd, data, size);
    if (done > 0) written += static_cast<std::size_t>(done);
    return done;
  }
  int fsync(int fd) override { return fsyncError != 0 ? fail(fsyncError) : FileCalls::fsync(fd); }
  int close(int fd) override {
    ++closes;
    const int rc = FileCalls::close(fd);
    return closeError != 0 ? fail(closeError) : rc;
  }
  int rename(int folder, const char* from, const char* to) override {
    return renameError != 0 ? fail(renameError) : FileCalls::rename(folder, from, to);
  }
  int renameNoReplace(int folder, const char* from, const char* to) override {
    return renameNoReplaceError != 0 ? fail(renameNoReplaceError) : FileCalls::renameNoReplace(folder, from, to);
  }
  int mayWrite(int folder, const char* name) override {
    return mayWriteError != 0 ? fail(mayWriteError) : FileCalls::mayWrite(folder, name);
  }

 private:
  static int fail(int error) {
    errno = error;
    return -1;
  }

  bool inHook_ = false;
};

// The reads of one file stall, as on a share that stops answering: each from its `stallAt`-th on (0: the
// first) waits until the test releases them. Reading threads call it. A stall ends by itself after the
// watchdog time, so that a fault fails the test instead of hanging it; watchdogFired() tells.
class StallingRead : public base::FileCalls {
 public:
  StallingRead(const std::filesystem::path& file, std::size_t stallAt,
               std::chrono::seconds watchdog = std::chrono::seconds(10))
      : stallAt_(stallAt), watchdog_(watchdog) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) throw std::runtime_error("no file to stall: " + file.string());
    device_ = info.st_dev;
    inode_ = info.st_ino;
  }

  ssize_t read(int fd, void* data, std::size_t size) override {
    if (isTheFile(fd)) {
      std::unique_lock lock(mutex_);
      if (released_) ++readsAfterRelease_;
      if (reads_++ >= stallAt_ && !released_) {
        stalled_ = true;
        changed_.notify_all();
        if (!changed_.wait_for(lock, watchdog_, [this] { return released_; })) watchdogFired_ = true;
        stalled_ = false;
      }
    }
    return FileCalls::read(fd, data, size);
  }

  // Whether a read of the file came to its stall within `deadline`.
  bool waitUntilStalled(std::chrono::seconds deadline) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, deadline, [this] { return stalled_; });
  }
  // Whether a read is waiting in its stall now.
  bool stalled() const {
    std::lock_guard lock(mutex_);
    return stalled_;
  }
  // Lets the stalled read, and every later one, go on.
  void release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  // Reads of the file begun after release().
  std::size_t readsAfterRelease() const {
    std::lock_guard lock(mutex_);
    return readsAfterRelease_;
  }
  bool watchdogFired() const {
    std::lock_guard lock(mutex_);
    return watchdogFired_;
  }

 private:
  bool isTheFile(int fd) const {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && info.st_dev == device_ && info.st_ino == inode_;
  }

  const std::size_t stallAt_;
  const std::chrono::seconds watchdog_;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t reads_ = 0;
  std::size_t readsAfterRelease_ = 0;
  bool stalled_ = false;
  bool released_ = false;
  bool watchdogFired_ = false;
};

// Starts threads as std::thread does, refusing with the error of a process limit once `allowed` have
// started, and tells when every thread it started has ended, its body and all the body held destroyed.
// Put in place as the answer file reader's starter (tally::ScopedThreadStarter) with starter().
class WatchedThreads {
 public:
  explicit WatchedThreads(std::size_t allowed = std::numeric_limits<std::size_t>::max()) : allowed_(allowed) {}
  // A thread left running would outlive what it refers to here.
  ~WatchedThreads() {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return running_ == 0; });
  }
  WatchedThreads(const WatchedThreads&) = delete;
  WatchedThreads& operator=(const WatchedThreads&) = delete;

  std::function<std::thread(std::function<void()>)> starter() {
    return [this](std::function<void()> body) { return start(std::move(body)); };
  }

  std::thread start(std::function<void()> body) {
    {
      std::lock_guard lock(mutex_);
      if (started_ >= allowed_) {
        ++refused_;
        throw std::system_error(EAGAIN, std::generic_category());
      }
      ++running_;
    }
    try {
      std::thread thread([this, body = std::move(body)]() mutable {
        std::move(body)();
        body = nullptr;
        std::lock_guard lock(mutex_);
        --running_;
        ended_.notify_all();
      });
      std::lock_guard lock(mutex_);
      ++started_;
      return thread;
    } catch (const std::system_error&) {  // a real limit
      std::lock_guard lock(mutex_);
      --running_;
      ++refused_;
      throw;
    }
  }

  bool waitUntilAllEnded(std::chrono::seconds deadline) {
    std::unique_lock lock(mutex_);
    return ended_.wait_for(lock, deadline, [this] { return running_ == 0; });
  }
  std::size_t started() const {
    std::lock_guard lock(mutex_);
    return started_;
  }
  std::size_t refused() const {
    std::lock_guard lock(mutex_);
    return refused_;
  }

 private:
  const std::size_t allowed_;
  mutable std::mutex mutex_;
  std::condition_variable ended_;
  std::size_t running_ = 0;
  std::size_t started_ = 0;
  std::size_t refused_ = 0;
};

}  // namespace testing_support
