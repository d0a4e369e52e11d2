#pragma once
// Why one respondent's answers cannot be written as an answer file, and the sentence that tells the
// respondent so. Only what the file cannot carry is refused: a character Shift_JIS (CP932) has no code for,
// a line break or other control character (it would split or cut the line), a name or free-text answer
// beginning with "[Q" (the tally would take it for a question's section), two picks for a one-choice
// question, and an answer the survey does not ask for (a pick of a choice the question lacks, a text for a
// question that is not free text).
#include <cstddef>
#include <string>

#include "base/bytes.h"

namespace answering {

enum class AnswerField { kComputer, kName, kQuestion };

enum class RefusalReason {
  kNotCp932,      // `character` has no Shift_JIS code
  kControl,       // `character` is a line break or another control character
  kSectionStart,  // the text begins with "[Q"
  kTwoPicks,      // a one-choice question with more than one pick
  kNotAsked,      // a pick or a text the question does not take
};

struct AnswerRefusal {
  AnswerField field = AnswerField::kName;
  int question = 0;  // with AnswerField::kQuestion: its number, 1 to 10
  RefusalReason reason = RefusalReason::kNotCp932;
  char32_t character = 0;    // with kNotCp932 and kControl: the character (U+FFFD for a byte that is no UTF-8)
  std::size_t at = 0;        // and where it starts in the UTF-8 text, in bytes
  std::size_t position = 0;  // and which character of the text it is, counted from 1

  bool operator==(const AnswerRefusal&) const = default;
};

// The sentence for the respondent in UTF-8 (the answering window, the web form): the field, and the
// character shown as itself and by its code point ("「😀」（U+1F600）"); one that shows nothing (a control
// character, a line or paragraph separator) by its code point alone.
std::string RefusalMessage(const AnswerRefusal& refusal);

// The same sentence in CP932, for the program's error box: a character without a Shift_JIS code is named by
// its code point alone.
base::Bytes RefusalMessageCp932(const AnswerRefusal& refusal);

}  // namespace answering
