#pragma once
// What a free-text answer reads as, for counting answers that read the same as one: Unicode's compatibility
// normalisation (NFKC), trimmed of white space at both ends. The key is made piece by piece, each piece cut
// where the normaliser may start afresh, so that an answer of any size is never held whole as UTF-16 (NFKC
// makes one "㌶" five characters): comparing and hashing keys takes a few pieces of memory.
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tally {

// Whether the answer (CP932 bytes) is blank: nothing but white space, the ideographic space too, so that its
// key is empty. Such an answer is no answer: it is no counted entry, and its respondent did not answer.
bool IsBlankAnswer(std::string_view answer);

// The pieces of one answer's key, one after another.
class AnswerKeyPieces {
 public:
  // `nfkc` none: the answer compares as written (trimmed). `pieceUnits`: about how many UTF-16 units are
  // decoded at a time.
  AnswerKeyPieces(const icu::Normalizer2* nfkc, std::size_t pieceUnits) : nfkc_(nfkc), pieceUnits_(pieceUnits) {}

  // Starts on `answer` (CP932 bytes, kept by the caller until the last piece).
  void start(std::string_view answer);
  // The key's next piece, valid until the next call; empty at the key's end.
  std::u16string_view next();

 private:
  // Decodes the answer's next characters onto `decoded_`.
  void decodeMore();
  // Normalises decoded_[0, end) onto the key, trimmed.
  void normalise(std::size_t end);
  void take(std::u16string_view normal);
  bool startsAfresh(char16_t unit) const;

  const icu::Normalizer2* nfkc_;
  std::size_t pieceUnits_;
  std::string_view answer_;
  std::size_t at_ = 0;  // the next byte of the answer to decode
  // Decoded, not yet normalised: what follows may still combine with it (it starts at the last character
  // before which the normaliser may start afresh).
  std::u16string decoded_;
  icu::UnicodeString normal_;
  bool begun_ = false;    // past the white space at the key's start
  std::u16string space_;  // white space that ends the key unless more follows
  std::u16string piece_;
};

class AnswerKeys {
 public:
  // Pieces of about `pieceUnits` UTF-16 units; the key is the same whatever their size.
  explicit AnswerKeys(std::size_t pieceUnits = kPieceUnits);

  // A hash of the answer's key: equal keys, equal hashes.
  std::uint64_t hashOf(std::string_view answer);
  // Whether two answers have the same key.
  bool sameKey(std::string_view a, std::string_view b);
  // The whole key, for a caller that wants to see it.
  std::u16string keyOf(std::string_view answer);

  static constexpr std::size_t kPieceUnits = 16 * 1024;

 private:
  AnswerKeyPieces first_;
  AnswerKeyPieces second_;
};

}  // namespace tally
