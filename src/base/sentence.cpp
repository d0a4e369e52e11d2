#include "base/sentence.h"

#include <stdexcept>

namespace base {

Bytes FillText(std::string_view text, const std::string_view* parts, std::size_t count) {
  Bytes filled;
  filled.reserve(text.size());
  WalkSentence(
      text, [&filled](std::string_view words) { filled += words; },
      [&](std::size_t number) {
        // The generator numbers every sentence's parts from 1 without gaps, and the type makes each call give
        // that many: a number past them is a list that was edited by hand.
        if (number > count) throw std::logic_error("a sentence names a part it was not given");
        filled += parts[number - 1];
      });
  return filled;
}

}  // namespace base
