#pragma once
// A free-text question's answers counted: answers that read the same once Unicode's compatibility
// normalisation (NFKC) has made half-width katakana full-width and full-width letters and digits plain,
// and white space (the ideographic space too) is trimmed from both ends, are one entry (see
// tally/answer_key.h).
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/text_list.h"

namespace tally {

struct AnswerCount {
  // The first such answer as it was written, CP932 bytes: a view into the list counted, valid as long as
  // the list (or a copy of it) is, so that a huge answer is not copied again.
  std::string_view text;
  std::int64_t count = 0;  // the respondents who wrote it
};

// Most frequent first; entries written equally often in the order their first answer came. A blank answer
// (see IsBlankAnswer) is no entry.
std::vector<AnswerCount> CountAnswers(const base::TextList& answers);

// A question's answers counted once, when first asked for, whichever output asks first; copies share the
// count and the answers its entries view. A tally that no output reads never counts.
class CountedAnswers {
 public:
  CountedAnswers() = default;
  explicit CountedAnswers(const base::TextList& answers);

  const std::vector<AnswerCount>& entries() const;

 private:
  struct Once {
    base::TextList answers;
    std::once_flag counted;
    std::vector<AnswerCount> entries;
  };
  std::shared_ptr<Once> once_;
};

}  // namespace tally
