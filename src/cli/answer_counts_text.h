#pragma once
// A free-text question's answers counted, as the text output lists them: one line per entry, most frequent
// first, "  おかわりしたい 4人" (see tally::CountedAnswers). UTF-8.
#include <ostream>

#include "tally/tally_summary.h"

namespace cli {

void WriteAnswerCountsText(std::ostream& stream, const tally::QuestionSummary& question);

}  // namespace cli
