#include "base/text_list.h"

#include <cstring>

namespace base {

namespace {

// Short texts are copied into blocks of this size; a longer one gets a block of exactly its size.
constexpr std::size_t kBlockSize = std::size_t{64} << 10;

}  // namespace

void TextList::push_back(std::string_view text) {
  if (text.empty()) {
    texts_.emplace_back();
    return;
  }
  char* copy = roomFor(text.size());
  std::memcpy(copy, text.data(), text.size());
  texts_.emplace_back(copy, text.size());
}

void TextList::push_back(std::string_view text, Holder holder) {
  hold(std::move(holder));
  texts_.push_back(text);
}

char* TextList::roomFor(std::size_t size) {
  if (static_cast<std::size_t>(end_ - free_) >= size) {
    free_ += size;
    return free_ - size;
  }
  const bool ownBlock = size > kBlockSize / 4;
  std::shared_ptr<char[]> block(new char[ownBlock ? size : kBlockSize]);
  hold(block);
  // A long text's block of its own leaves the room of the last shared block to the short texts to come.
  if (!ownBlock) {
    free_ = block.get() + size;
    end_ = block.get() + kBlockSize;
  }
  return block.get();
}

void TextList::hold(Holder holder) {
  if (holders_.empty() || holders_.back() != holder) holders_.push_back(std::move(holder));
}

}  // namespace base
