#include "tally/answer_counts.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "tally/answer_key.h"

namespace tally {

namespace {

constexpr std::size_t kBlank = static_cast<std::size_t>(-1);  // a written answer that is no entry

}  // namespace

std::vector<AnswerCount> CountAnswers(const base::TextList& answers) {
  AnswerKeys keys;
  std::vector<AnswerCount> counts;
  // The entries by their key's hash: an answer is compared, in pieces, with the first answer of each entry
  // of its hash. No key is kept whole: one answer can make a key several times its size.
  std::unordered_multimap<std::uint64_t, std::size_t> entriesOfHash;
  // Answers written alike byte for byte are most of them: such a one finds its entry without being
  // normalised again. The views stay valid while the list is.
  std::unordered_map<std::string_view, std::size_t> entryOfWritten;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const std::string_view answer = answers[i];
    auto written = entryOfWritten.find(answer);
    if (written == entryOfWritten.end() && IsBlankAnswer(answer)) {
      written = entryOfWritten.emplace(answer, kBlank).first;
    } else if (written == entryOfWritten.end()) {
      const std::uint64_t hash = keys.hashOf(answer);
      std::size_t entry = counts.size();
      const auto [first, last] = entriesOfHash.equal_range(hash);
      for (auto candidate = first; candidate != last; ++candidate) {
        if (keys.sameKey(answer, counts[candidate->second].text)) {
          entry = candidate->second;
          break;
        }
      }
      if (entry == counts.size()) {
        counts.push_back({answer, 0});
        entriesOfHash.emplace(hash, entry);
      }
      written = entryOfWritten.emplace(answer, entry).first;
    }
    if (written->second != kBlank) ++counts[written->second].count;
  }
  std::stable_sort(counts.begin(), counts.end(),
                   [](const AnswerCount& a, const AnswerCount& b) { return a.count > b.count; });
  return counts;
}

CountedAnswers::CountedAnswers(const base::TextList& answers) : once_(std::make_shared<Once>()) {
  once_->answers = answers;
}

const std::vector<AnswerCount>& CountedAnswers::entries() const {
  static const std::vector<AnswerCount> kNone;
  if (!once_) return kNone;
  std::call_once(once_->counted, [this] { once_->entries = CountAnswers(once_->answers); });
  return once_->entries;
}

}  // namespace tally
