#include "tally/answer_counts.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/cp932.h"

namespace tally {

namespace {

// What an answer reads as, for comparing: NFKC, trimmed of white space at both ends.
class AnswerKeys {
 public:
  AnswerKeys() {
    UErrorCode status = U_ZERO_ERROR;
    nfkc_ = icu::Normalizer2::getNFKCInstance(status);
    if (U_FAILURE(status)) nfkc_ = nullptr;  // ICU's data is linked in; without it answers compare as written
  }

  std::u16string keyOf(std::string_view answer) {
    units_.resize(answer.size());
    units_.resize(base::Utf16FromCp932(answer, units_.data()));
    std::u16string key;
    if (nfkc_ != nullptr && !IsAscii(units_)) {
      // NFKC leaves ASCII as it is, so only other texts pay for the normaliser.
      UErrorCode status = U_ZERO_ERROR;
      const icu::UnicodeString text(false, units_.data(), static_cast<int32_t>(units_.size()));
      const icu::UnicodeString normal = nfkc_->normalize(text, status);
      if (U_SUCCESS(status)) key.assign(normal.getBuffer(), static_cast<std::size_t>(normal.length()));
    }
    if (key.empty()) key = units_;
    return Trimmed(key);
  }

 private:
  static bool IsAscii(const std::u16string& units) {
    return std::all_of(units.begin(), units.end(), [](char16_t unit) { return unit < 0x80; });
  }

  // Every unit of CP932's characters is a whole code point (none needs a surrogate pair).
  static std::u16string Trimmed(const std::u16string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && u_isUWhiteSpace(text[begin])) ++begin;
    while (end > begin && u_isUWhiteSpace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
  }

  const icu::Normalizer2* nfkc_ = nullptr;
  std::u16string units_;
};

}  // namespace

std::vector<AnswerCount> CountAnswers(const base::TextList& answers) {
  AnswerKeys keys;
  std::vector<AnswerCount> counts;
  std::unordered_map<std::u16string, std::size_t> entryOf;
  // Answers written alike byte for byte are most of them: such a one finds its entry without being
  // normalised again. The views stay valid while the list is.
  std::unordered_map<std::string_view, std::size_t> entryOfWritten;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const std::string_view answer = answers[i];
    auto written = entryOfWritten.find(answer);
    if (written == entryOfWritten.end()) {
      const auto [entry, isNew] = entryOf.try_emplace(keys.keyOf(answer), counts.size());
      if (isNew) counts.push_back({base::Bytes(answer), 0});
      written = entryOfWritten.emplace(answer, entry->second).first;
    }
    ++counts[written->second].count;
  }
  std::stable_sort(counts.begin(), counts.end(),
                   [](const AnswerCount& a, const AnswerCount& b) { return a.count > b.count; });
  return counts;
}

}  // namespace tally
