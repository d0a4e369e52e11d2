#pragma once
// A free-text question's answers counted: answers that read the same once Unicode's compatibility
// normalisation (NFKC) has made half-width katakana full-width and full-width letters and digits plain,
// and white space (the ideographic space too) is trimmed from both ends, are one entry (see
// tally/answer_key.h).
#include <cstdint>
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

// Most frequent first; entries written equally often in the order their first answer came. An answer that
// is nothing but white space counts with the others that are, as one entry.
std::vector<AnswerCount> CountAnswers(const base::TextList& answers);

}  // namespace tally
