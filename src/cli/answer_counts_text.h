#pragma once
// A free-text question's answers counted, as the text output lists them: one line per entry, most frequent
// first, "  おかわりしたい 4人" (see tally::CountedAnswers). UTF-8.
#include <ostream>

#include "tally/result_figures.h"

namespace cli {

void WriteAnswerCountsText(std::ostream& stream, const tally::QuestionFigures& question);

}  // namespace cli
