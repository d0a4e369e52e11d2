#include "base/text_list.h"

#include <cstring>

namespace base {

namespace {

// Short texts are copied into blocks of this size; a longer one gets a block of exactly its size.
constexpr std::size_t kBlockSize = std::size_t{64} << 10;

}  // namespace

TextList::Shared& TextList::own() {
  if (!shared_) {
    shared_ = std::make_shared<Shared>();
  } else if (shared_.use_count() > 1) {
    shared_ = std::make_shared<Shared>(*shared_);
  }
  return *shared_;
}

std::vector<Bytes> TextList::toVector() const {
  if (!shared_) return {};
  return std::vector<Bytes>(shared_->texts.begin(), shared_->texts.end());
}

void TextList::push_back(std::string_view text) {
  if (text.empty()) {
    own().texts.emplace_back();
    return;
  }
  char* copy = roomFor(text.size());
  std::memcpy(copy, text.data(), text.size());
  own().texts.emplace_back(copy, text.size());
}

void TextList::push_back(std::string_view text, Holder holder) {
  hold(std::move(holder));
  own().texts.push_back(text);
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
  std::vector<Holder>& holders = own().holders;
  if (holders.empty() || holders.back() != holder) holders.push_back(std::move(holder));
}

}  // namespace base
