#include "tally/answer_files.h"

#include <algorithm>
#include <stdexcept>

#include "base/error_texts.h"
#include "base/errors.h"
#include "base/files.h"

namespace tally {

void ThrowStartFolderUnknown() { throw platform::AppError(platform::Bytes(texts::kErrorStartFolder)); }

platform::Bytes DataFolder(const platform::Bytes& startDir) {
  if (startDir.empty()) ThrowStartFolderUnknown();
  return platform::JoinPath(startDir, kDataFolderName);
}

namespace {
// How far the reading runs ahead: enough files that the two sides rarely wait for each other, few enough
// bytes that reading ahead costs little memory (one file of any size is always allowed).
constexpr std::size_t kMostFilesAhead = 512;
constexpr std::size_t kMostBytesAhead = std::size_t{4} << 20;
// A side that has to wait sleeps until the other has done a batch of files, not a single one: waking a
// thread for every small file would cost more than the file.
constexpr std::size_t kBatch = 64;
// A buffer grown beyond this by a big file is given back to the system rather than kept for reuse.
constexpr std::size_t kLargestSpareBuffer = std::size_t{1} << 20;
constexpr std::size_t kMostReadingThreads = 4;

// Threads reading side by side: one per processor, at least one, and no more than the file system
// usefully serves at once.
std::size_t ReadingThreads(std::size_t files) {
  const std::size_t processors = std::max(1u, std::thread::hardware_concurrency());
  return std::min({processors, kMostReadingThreads, files});
}

}  // namespace

AnswerFileReader::AnswerFileReader(const std::vector<platform::Bytes>& names) : names_(names) {
  const std::size_t threads = ReadingThreads(names_.size());
  for (std::size_t first = 0; first < threads; ++first) {
    auto lane = std::make_unique<Lane>();
    lane->files = (names_.size() - first + threads - 1) / threads;
    lanes_.push_back(std::move(lane));
  }
  for (std::size_t first = 0; first < threads; ++first) {
    Lane& lane = *lanes_[first];
    lane.thread = std::thread([this, &lane, first] { readLane(lane, first); });
  }
}

AnswerFileReader::~AnswerFileReader() {
  for (auto& lane : lanes_) {
    {
      std::lock_guard lock(lane->mutex);
      lane->stopping = true;
    }
    lane->roomFreed.notify_one();
  }
  for (auto& lane : lanes_) {
    if (lane->thread.joinable()) lane->thread.join();
  }
}

bool AnswerFileReader::Lane::roomToReadAhead() const {
  return ahead.empty() || (ahead.size() < kMostFilesAhead && aheadBytes < kMostBytesAhead);
}

bool AnswerFileReader::Lane::roomForABatch() const {
  return ahead.size() + kBatch <= kMostFilesAhead && aheadBytes < kMostBytesAhead / 2;
}

void AnswerFileReader::readLane(Lane& lane, std::size_t first) {
  for (std::size_t i = first; i < names_.size(); i += lanes_.size()) {
    FileRead read;
    {
      std::unique_lock lock(lane.mutex);
      if (!lane.roomToReadAhead()) {
        lane.readerWaiting = true;
        lane.roomFreed.wait(lock, [&lane] { return lane.stopping || lane.roomForABatch(); });
        lane.readerWaiting = false;
      }
      if (lane.stopping) break;
      if (!lane.spare.empty()) {
        read.contents = std::move(lane.spare.back());
        lane.spare.pop_back();
      }
    }
    try {
      read.stamp = platform::ReadWholeFile(names_[i], read.contents, platform::Links::Refuse);
    } catch (...) {
      read.error = std::current_exception();
    }
    const bool failed = read.error != nullptr;
    std::lock_guard lock(lane.mutex);
    lane.aheadBytes += read.contents.size();
    lane.ahead.push_back(std::move(read));
    if (lane.wanted != 0 && (lane.ahead.size() >= lane.wanted || failed || !lane.roomToReadAhead())) {
      lane.filesReady.notify_one();
    }
    if (failed) break;
  }
  std::lock_guard lock(lane.mutex);
  lane.readerDone = true;
  lane.filesReady.notify_one();
}

std::string& AnswerFileReader::next() {
  if (taken_ == names_.size() || current_.error) throw std::logic_error("no answer file left to read");
  if (taken_ > 0) {
    // The buffer goes back to the lane it came from, for its next file.
    Lane& previous = *lanes_[(taken_ - 1) % lanes_.size()];
    std::lock_guard lock(previous.mutex);
    if (current_.contents.capacity() <= kLargestSpareBuffer) previous.spare.push_back(std::move(current_.contents));
  }
  current_ = FileRead();
  Lane& lane = *lanes_[taken_ % lanes_.size()];
  {
    std::unique_lock lock(lane.mutex);
    if (lane.ahead.empty()) {
      const std::size_t takenHere = taken_ / lanes_.size();
      lane.wanted = std::min(kBatch, lane.files - takenHere);
      lane.filesReady.wait(lock, [&lane] {
        return lane.ahead.size() >= lane.wanted || lane.readerDone || !lane.roomToReadAhead();
      });
      lane.wanted = 0;
      if (lane.ahead.empty()) throw std::logic_error("the answer files' reader stopped early");
    }
    current_ = std::move(lane.ahead.front());
    lane.ahead.pop_front();
    lane.aheadBytes -= current_.contents.size();
    if (lane.readerWaiting && lane.roomForABatch()) lane.roomFreed.notify_one();
  }
  ++taken_;
  if (current_.error) std::rethrow_exception(current_.error);
  return current_.contents;
}

}  // namespace tally
