#pragma once
// A list of byte strings. A text is either copied into blocks the list allocates, so that a million short
// texts cost their bytes and a view each rather than an allocation each, or lent: it stays where it is
// kept, in memory that a holder keeps alive, and the list holds on to the holder. A text of any size is
// stored once, never through a buffer that grows by doubling. Copies of a list share the bytes and the
// list of views alike, until one of them adds a text: the window and the outputs hold one question's
// million answers once.
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "base/bytes.h"

namespace base {

class TextList {
 public:
  // What keeps a lent text's bytes; the list holds it as long as it holds the text.
  using Holder = std::shared_ptr<const void>;

  TextList() = default;
  // A copy shares the texts; it never writes into the other list's blocks.
  TextList(const TextList& other) : shared_(other.shared_) {}
  TextList(TextList&& other) noexcept
      : shared_(std::move(other.shared_)),
        free_(std::exchange(other.free_, nullptr)),
        end_(std::exchange(other.end_, nullptr)) {}
  TextList& operator=(const TextList& other) {
    if (this != &other) *this = TextList(other);
    return *this;
  }
  TextList& operator=(TextList&& other) noexcept {
    shared_ = std::move(other.shared_);
    free_ = std::exchange(other.free_, nullptr);
    end_ = std::exchange(other.end_, nullptr);
    return *this;
  }

  std::size_t size() const { return shared_ ? shared_->texts.size() : 0; }
  bool empty() const { return size() == 0; }
  // Text `index` (below size()); valid as long as the list or a copy of it holds it.
  std::string_view operator[](std::size_t index) const { return shared_->texts[index]; }
  // Adds a copy of `text`.
  void push_back(std::string_view text);
  // Adds `text` without a copy: its bytes lie in memory that `holder` keeps.
  void push_back(std::string_view text, Holder holder);
  void clear() { *this = TextList(); }
  // A copy as separate strings, for comparing.
  std::vector<Bytes> toVector() const;

 private:
  // `size` bytes of the list's own blocks for a copy.
  char* roomFor(std::size_t size);
  void hold(Holder holder);

  struct Shared {
    std::vector<std::string_view> texts;
    std::vector<Holder> holders;  // the list's own blocks and the lenders' holders, each once in a row
  };
  // The views and holders of this list alone, copied first where a copy of the list shares them.
  Shared& own();

  std::shared_ptr<Shared> shared_;  // none while the list is empty
  char* free_ = nullptr;            // the room left in the list's last own block
  char* end_ = nullptr;
};

}  // namespace base
