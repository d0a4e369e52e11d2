#pragma once
// The lines of the text output that tell a question's base, under its rows or answers: a choice question's
// "無回答" row with count and share, the line "回答 7人　無回答 1人" of every question, and for a
// several-choice question the note that its shares may add up to more than 100 %. Each line indented as a
// row is; UTF-8.
#include <ostream>

#include "tally/result_figures.h"

namespace cli {

// One choice row as the text output writes it: "  とてもおいしい 3人（37.5%）".
void WriteChoiceRowText(std::ostream& stream, const tally::ChoiceRow& row);

void WriteShareBaseText(std::ostream& stream, const tally::QuestionFigures& question);

}  // namespace cli
