#pragma once
// The answer files a tally read, each as the read saw it (name, size, modification time): once the tally
// has written its results file, the files whose answers that file holds.
#include <string_view>
#include <unordered_map>

#include "base/bytes.h"
#include "base/files.h"

namespace tally {

class TalliedFiles {
 public:
  // Room for the files a run listed, so that a run of many files does not re-grow the table.
  explicit TalliedFiles(std::size_t files = 0) { files_.reserve(files); }
  void add(std::string_view name, const platform::FileStamp& stamp) { files_.insert_or_assign(platform::Bytes(name), stamp); }
  // Whether the file `name` was read and, as `now` tells, has not changed since.
  bool unchangedSince(const platform::Bytes& name, const platform::FileStamp& now) const {
    const auto found = files_.find(name);
    return found != files_.end() && found->second == now;
  }

 private:
  std::unordered_map<platform::Bytes, platform::FileStamp> files_;
};

}  // namespace tally
