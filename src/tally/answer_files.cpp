#include "tally/answer_files.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "base/errors.h"
#include "base/files.h"

namespace tally {

namespace {
// How far the reading runs ahead: enough files that the two sides rarely wait for each other, few enough
// bytes that reading ahead costs little memory (one file of any size is always allowed).
constexpr std::size_t kMostFilesAhead = 512;
constexpr std::size_t kMostBytesAhead = std::size_t{4} << 20;
// A side that has to wait sleeps until the other has done a batch of files, not a single one: waking a
// thread for every small file would cost more than the file.
constexpr std::size_t kBatch = 64;
// How long the walk waits for a whole batch before it takes the files there are: a read that stalls (a
// share that stops answering) must not hold back the files read before it, whose bad value may end the run.
constexpr std::chrono::milliseconds kLongestBatchWait{10};
// A buffer grown beyond this by a big file is given back to the system rather than kept for reuse.
constexpr std::size_t kLargestSpareBuffer = std::size_t{1} << 20;
constexpr std::size_t kMostReadingThreads = 4;

const ThreadStarter* currentStarter = nullptr;

std::thread StartThread(std::function<void()> body) {
  return currentStarter != nullptr ? (*currentStarter)(std::move(body)) : std::thread(std::move(body));
}

}  // namespace

// Threads reading side by side: one per processor, and no more than the file system usefully serves at once.
std::size_t AnswerReadingThreads(std::size_t files) {
  const std::size_t processors = std::max(1u, std::thread::hardware_concurrency());
  return std::min({processors, kMostReadingThreads, files});
}

ScopedThreadStarter::ScopedThreadStarter(ThreadStarter starter)
    : starter_(std::move(starter)), previous_(std::exchange(currentStarter, &starter_)) {}

ScopedThreadStarter::~ScopedThreadStarter() { currentStarter = previous_; }

AnswerFileReader::AnswerFileReader(std::shared_ptr<const base::Folder> folder, const std::vector<base::DiskName>& names)
    : folder_(std::move(folder)), names_(names) {
  const std::size_t lanes = AnswerReadingThreads(names_.size());
  for (std::size_t first = 0; first < lanes; ++first) {
    auto lane = std::make_shared<Lane>();
    lane->files = (names_.size() - first + lanes - 1) / lanes;
    lanes_.push_back(std::move(lane));
  }
  threads_.resize(lanes);
  try {
    for (std::size_t first = 0; first < lanes; ++first) {
      try {
        // The thread holds its lane and the folder: should it be left in a read, both outlive the reader.
        threads_[first] = StartThread([lane = lanes_[first], folder = folder_, names = &names_, first, lanes] {
          readLane(*lane, *folder, *names, first, lanes);
        });
      } catch (const std::system_error&) {
        // No thread to be had: next() reads this lane's files itself.
      }
    }
  } catch (...) {
    stop();
    throw;
  }
}

AnswerFileReader::~AnswerFileReader() { stop(); }

void AnswerFileReader::stop() {
  std::array<bool, kMostReadingThreads> inRead{};
  for (std::size_t k = 0; k < lanes_.size(); ++k) {
    Lane& lane = *lanes_[k];
    {
      std::lock_guard lock(lane.mutex);
      lane.stopping = true;
      inRead[k] = lane.reading;
    }
    lane.roomFreed.notify_one();
  }
  // A thread outside a read starts none once it sees `stopping`, so joining it never waits on a file. One
  // inside a read ends after that read's current piece, on its own.
  for (std::size_t k = 0; k < threads_.size(); ++k) {
    if (!threads_[k].joinable()) continue;
    if (inRead[k]) {
      threads_[k].detach();
    } else {
      threads_[k].join();
    }
  }
}

bool AnswerFileReader::Lane::roomToReadAhead() const {
  return aheadFiles == 0 || (aheadFiles < kMostFilesAhead && aheadBytes < kMostBytesAhead);
}

bool AnswerFileReader::Lane::roomForABatch() const {
  return aheadFiles + kBatch <= kMostFilesAhead && aheadBytes < kMostBytesAhead / 2;
}

// Touches `names` only under the lane's mutex before `stopping` is set, while the reader (and so the names)
// is sure to live; the count, the name being read and the folder (its thread's share) are its own. The
// mutex is held from handing over one file to starting the next: one taking of it a file.
void AnswerFileReader::readLane(Lane& lane, const base::Folder& folder, const std::vector<base::DiskName>& names,
                                std::size_t first, std::size_t stride) {
  base::Bytes name;
  std::unique_lock lock(lane.mutex);
  for (std::size_t k = 0; k < lane.files; ++k) {
    if (!lane.roomToReadAhead()) {
      lane.readerWaiting = true;
      lane.roomFreed.wait(lock, [&lane] { return lane.stopping || lane.roomForABatch(); });
      lane.readerWaiting = false;
    }
    if (lane.stopping) break;
    name = names[first + k * stride].bytes();
    lane.reading = true;
    FileRead read;
    if (!lane.spare.empty()) {
      read.contents = std::move(lane.spare.back());
      lane.spare.pop_back();
    }
    lock.unlock();
    try {
      read.stamp = base::ReadWholeFile(folder, name, read.contents, base::Links::Refuse, &lane.stopping);
    } catch (...) {
      read.error = std::current_exception();
    }
    const bool failed = read.error != nullptr;
    lock.lock();
    lane.reading = false;
    if (lane.stopping) break;
    ++lane.aheadFiles;
    lane.aheadBytes += read.contents.size();
    lane.ahead.push_back(std::move(read));
    if (lane.wanted != 0 && (lane.ahead.size() >= lane.wanted || failed || !lane.roomToReadAhead())) {
      lane.filesReady.notify_one();
    }
    if (failed) break;
  }
  lane.readerDone = true;
  lane.filesReady.notify_one();
}

void AnswerFileReader::takeFrom(Lane& lane, std::size_t takenHere) {
  if (lane.inHand.empty()) {
    std::unique_lock lock(lane.mutex);
    lane.aheadFiles -= lane.usedFiles;
    lane.aheadBytes -= lane.usedBytes;
    lane.usedFiles = lane.usedBytes = 0;
    for (std::string& buffer : lane.handedBack) lane.spare.push_back(std::move(buffer));
    lane.handedBack.clear();
    if (lane.readerWaiting && lane.roomForABatch()) lane.roomFreed.notify_one();
    if (lane.ahead.empty()) {
      lane.wanted = std::min(kBatch, lane.files - takenHere);
      const auto ready = [&lane] {
        return lane.ahead.size() >= lane.wanted || lane.readerDone || !lane.roomToReadAhead();
      };
      if (!lane.filesReady.wait_for(lock, kLongestBatchWait, ready)) {
        lane.wanted = 1;
        lane.filesReady.wait(lock, ready);
      }
      lane.wanted = 0;
      if (lane.ahead.empty()) throw std::logic_error("the answer files' reader stopped early");
    }
    lane.inHand.swap(lane.ahead);
  }
  current_ = std::move(lane.inHand.front());
  lane.inHand.pop_front();
  ++lane.usedFiles;
  lane.usedBytes += current_.contents.size();
}

std::string& AnswerFileReader::next() {
  if (taken_ == names_.size() || current_.error) throw std::logic_error("no answer file left to read");
  if (taken_ > 0 && current_.contents.capacity() <= kLargestSpareBuffer) {
    // The buffer goes back to the lane it came from, for a later file.
    lanes_[(taken_ - 1) % lanes_.size()]->handedBack.push_back(std::move(current_.contents));
  }
  current_ = FileRead();
  const std::size_t k = taken_ % lanes_.size();
  Lane& lane = *lanes_[k];
  if (!threads_[k].joinable()) {
    // A lane without a thread: its file is read here, in its turn.
    if (!lane.handedBack.empty()) {
      current_.contents = std::move(lane.handedBack.back());
      lane.handedBack.pop_back();
    }
    try {
      current_.stamp = base::ReadWholeFile(*folder_, names_[taken_].bytes(), current_.contents, base::Links::Refuse);
    } catch (...) {
      current_.error = std::current_exception();
    }
  } else {
    takeFrom(lane, taken_ / lanes_.size());
  }
  ++taken_;
  if (current_.error) std::rethrow_exception(current_.error);
  return current_.contents;
}

}  // namespace tally
