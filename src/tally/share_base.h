#pragma once
// What a tally shown in full tells beside a question's rows or answers: a choice question's "無回答" row, the
// line of how many answered a question and how many did not ("回答 7人　無回答 1人"), and for a several-choice question
// the mark after its wording and the note that its shares may add up to more than 100 %. The report and the text output
// write them alike. CP932 bytes.
#include "base/bytes.h"
#include "tally/result_figures.h"

namespace tally {

// Whether the question is one of several choices, whose shares may add up to more than 100 %.
bool IsSeveralChoices(const QuestionFigures& question);

// The question's wording as a full tally heads it: "（複数回答）" after a several-choice question's.
base::Bytes HeadingWording(const QuestionFigures& question);

// A choice question's row of respondents who left it unanswered: row kUnansweredLine (tally/cross_table.h),
// "無回答", their count and share.
ChoiceRow UnansweredRow(const QuestionFigures& question);

// "回答 7人　無回答 1人".
base::Bytes AnsweredText(const QuestionFigures& question);

// "※複数回答のため、割合の合計が100%を超えることがあります。"
base::Bytes SeveralChoicesNote();

}  // namespace tally
