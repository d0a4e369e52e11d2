#pragma once
// A list of byte strings kept one after another in a single buffer: a list of a million short answers
// costs their bytes and one number each, not an allocation each.
#include <cstddef>
#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace platform {

class TextList {
 public:
  std::size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  // Text `index` (below size()); valid until the list changes.
  std::string_view operator[](std::size_t index) const {
    const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
    return std::string_view(bytes_).substr(begin, ends_[index] - begin);
  }
  void push_back(std::string_view text) {
    bytes_.append(text);
    ends_.push_back(bytes_.size());
  }
  void clear() {
    bytes_ = Bytes();
    ends_ = std::vector<std::size_t>();
  }
  // A copy as separate strings, for comparing.
  std::vector<Bytes> toVector() const {
    std::vector<Bytes> texts;
    texts.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) texts.emplace_back((*this)[i]);
    return texts;
  }

 private:
  Bytes bytes_;
  std::vector<std::size_t> ends_;  // where each text ends in bytes_
};

}  // namespace platform
