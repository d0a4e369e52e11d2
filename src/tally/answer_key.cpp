#include "tally/answer_key.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "base/cp932.h"
#include "base/text.h"

namespace tally {

namespace {

const icu::Normalizer2* Nfkc() {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
  return U_SUCCESS(status) ? nfkc : nullptr;  // ICU's data is linked in; without it answers compare as written
}

bool IsAscii(std::u16string_view units) {
  return std::all_of(units.begin(), units.end(), [](char16_t unit) { return unit < 0x80; });
}

// Every unit of CP932's characters, and of what NFKC makes of them, is a whole code point.
bool IsSpace(char16_t unit) { return u_isUWhiteSpace(unit); }

}  // namespace

bool IsBlankAnswer(std::string_view answer) {
  // CP932's white space is ASCII's and the ideographic space 0x8140; no other character of it normalises
  // to white space, and a trail byte 0x40 only ever follows a lead byte.
  for (std::size_t i = 0; i < answer.size(); ++i) {
    const char c = answer[i];
    if (c == ' ' || (c >= '\t' && c <= '\r')) continue;
    if (c == '\x81' && i + 1 < answer.size() && answer[i + 1] == '\x40') {
      ++i;
      continue;
    }
    return false;
  }
  return true;
}

void AnswerKeyPieces::start(std::string_view answer) {
  answer_ = answer;
  at_ = 0;
  decoded_.clear();
  begun_ = false;
  space_.clear();
  piece_.clear();
}

void AnswerKeyPieces::decodeMore() {
  // A CP932 text is cut between its characters, stepped over from where the last piece ended.
  const std::size_t from = at_;
  std::size_t end = from;
  while (end < answer_.size() && end - from < pieceUnits_) end = base::NextCharStart(answer_, end);
  const std::size_t had = decoded_.size();
  decoded_.resize(had + (end - from));
  decoded_.resize(had + base::Utf16FromCp932(answer_.substr(from, end - from), decoded_.data() + had));
  at_ = end;
}

void AnswerKeyPieces::normalise(std::size_t end) {
  const std::u16string_view units(decoded_.data(), end);
  // NFKC leaves ASCII as it is, so only other texts pay for the normaliser.
  if (nfkc_ == nullptr || IsAscii(units)) {
    take(units);
    return;
  }
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString text(false, units.data(), static_cast<int32_t>(units.size()));
  nfkc_->normalize(text, normal_, status);
  if (U_FAILURE(status)) {
    take(units);
    return;
  }
  take(std::u16string_view(normal_.getBuffer(), static_cast<std::size_t>(normal_.length())));
}

void AnswerKeyPieces::take(std::u16string_view normal) {
  std::size_t at = 0;
  if (!begun_) {
    while (at < normal.size() && IsSpace(normal[at])) ++at;
    if (at == normal.size()) return;
    begun_ = true;
  }
  std::size_t end = normal.size();
  while (end > at && IsSpace(normal[end - 1])) --end;
  if (end > at) {
    // Text follows: the white space held back is inside the key after all.
    piece_ += space_;
    space_.clear();
    piece_.append(normal.substr(at, end - at));
  }
  space_.append(normal.substr(end));
}

std::u16string_view AnswerKeyPieces::next() {
  piece_.clear();
  while (piece_.empty() && (at_ < answer_.size() || !decoded_.empty())) {
    const std::size_t had = decoded_.size();
    decodeMore();
    if (at_ == answer_.size()) {
      normalise(decoded_.size());
      decoded_.clear();
      continue;
    }
    // Cut before the last character before which the normaliser may start afresh; the characters from it
    // wait for what follows them (a combining mark, a half-width voiced mark). Only what was decoded now is
    // looked at: the units after the first of decoded_ hold no such character, or it would have been cut.
    std::size_t cut = decoded_.size();
    const std::size_t least = std::max<std::size_t>(had, 1);
    while (cut > least && !startsAfresh(decoded_[cut - 1])) --cut;
    if (cut == least) continue;  // none: decode more
    normalise(cut - 1);
    decoded_.erase(0, cut - 1);
  }
  if (at_ == answer_.size() && decoded_.empty()) space_.clear();  // white space at the end is no part
  return piece_;
}

bool AnswerKeyPieces::startsAfresh(char16_t unit) const { return nfkc_ == nullptr || nfkc_->hasBoundaryBefore(unit); }

AnswerKeys::AnswerKeys(std::size_t pieceUnits) : first_(Nfkc(), pieceUnits), second_(Nfkc(), pieceUnits) {}

std::uint64_t AnswerKeys::hashOf(std::string_view answer) {
  // FNV-1a over the key's units, whatever the pieces, then mixed with its length.
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  std::uint64_t length = 0;
  first_.start(answer);
  for (std::u16string_view piece = first_.next(); !piece.empty(); piece = first_.next()) {
    for (const char16_t unit : piece) hash = (hash ^ unit) * 0x100000001b3ULL;
    length += piece.size();
  }
  hash ^= length + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
  return hash;
}

bool AnswerKeys::sameKey(std::string_view a, std::string_view b) {
  first_.start(a);
  second_.start(b);
  std::u16string_view ours;
  std::u16string_view theirs;
  for (;;) {
    if (ours.empty()) ours = first_.next();
    if (theirs.empty()) theirs = second_.next();
    if (ours.empty() || theirs.empty()) return ours.empty() && theirs.empty();
    const std::size_t n = std::min(ours.size(), theirs.size());
    if (ours.substr(0, n) != theirs.substr(0, n)) return false;
    ours.remove_prefix(n);
    theirs.remove_prefix(n);
  }
}

std::u16string AnswerKeys::keyOf(std::string_view answer) {
  std::u16string key;
  first_.start(answer);
  for (std::u16string_view piece = first_.next(); !piece.empty(); piece = first_.next()) key.append(piece);
  return key;
}

}  // namespace tally
