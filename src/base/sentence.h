#pragma once
// A fixed text with variable parts: one whole sentence in which "%1" ... "%9" stand for its parts, so that
// a translator or reader sees it whole. Its type carries how many parts it has, and Fill takes exactly that
// many: a call with one part too few or too many does not build.
//
// The marker's bytes ('%' 0x25 and the digits 0x30-0x39) are below 0x40, so they are never the second byte
// of a CP932 double-byte character (0x40-0x7E, 0x80-0xFC) nor any byte of a UTF-8 multi-byte character: a
// scan by bytes finds exactly the markers that a scan by characters finds, in CP932 and UTF-8 texts alike.
// A '%' that is not followed by a digit 1-9 is itself.
#include <cstddef>
#include <string_view>

#include "base/bytes.h"

namespace base {

template <std::size_t N>
struct Sentence {
  static_assert(N >= 1 && N <= 9, "a sentence has one to nine parts");
  std::string_view text;
};

// Walks a sentence in order: each run of its own text to `words(std::string_view)`, each placeholder's
// number (1-9) to `part(std::size_t)`. A run never ends inside a character, as no marker byte can be the
// second byte of one.
template <class Words, class Part>
void WalkSentence(std::string_view text, Words words, Part part) {
  std::size_t from = 0;
  for (std::size_t at = 0; at + 1 < text.size(); ++at) {
    const char digit = text[at + 1];
    if (text[at] != '%' || digit < '1' || digit > '9') continue;
    if (at > from) words(text.substr(from, at - from));
    part(static_cast<std::size_t>(digit - '0'));
    from = at + 2;
    ++at;
  }
  if (from < text.size()) words(text.substr(from));
}

// The sentence with each "%k" replaced by parts[k - 1], the parts' bytes kept as they are.
Bytes FillText(std::string_view text, const std::string_view* parts, std::size_t count);

template <std::size_t N>
Bytes Fill(Sentence<N> sentence, const std::string_view (&parts)[N]) {
  return FillText(sentence.text, parts, N);
}

}  // namespace base
