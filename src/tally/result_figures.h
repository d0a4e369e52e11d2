#pragma once
// A tally's result as a plain value: what every question number's panel shows of it, and for every question
// the survey defines, in order, its rows with each count's share of the respondents, or its answers. The
// window's panels, tooltips and names, the report and a script's output are all written from it, never from
// the controls or the run. Texts stay CP932 bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/bytes.h"
#include "base/text_list.h"
#include "survey/survey.h"
#include "tally/answer_counts.h"
#include "tally/choice_picks.h"

namespace tally {

// One choice row's figures: its count and that count's share of the respondents (see ShareTenths in
// tally/figures.h), and whether it shows them, decided once here for every output (see ShowsCount). A total
// below 1 is a count of 0, which shows nothing.
struct RowFigures {
  std::int64_t count = 0;
  std::int64_t shareTenths = 0;
  bool shows = false;
};

// What one question number's panel shows, whatever kind the definition gives it: the answer files' sections
// decide, as they feed the panel.
struct PanelFigures {
  // Whether any answer file had a choice section for the question; only then its counts are shown.
  bool counted = false;
  std::array<RowFigures, survey::kChoices> rows{};  // rows 1 to 5 (see base::Numbered)
  // The question's free-text answers that are not empty, in file order.
  base::TextList answers;
};

struct ChoiceRow {
  int row = 0;                   // 1 to 5
  base::Bytes text;              // the choice's wording; empty on a row beyond the question's choices
  std::int64_t count = 0;        // the count the row shows; 0 where it shows none (a total below 1)
  std::int64_t shareTenths = 0;  // the count's share of the respondents (see ShareTenths in tally/figures.h)
};

struct QuestionFigures {
  int number = 0;  // 1 to 10
  survey::QuestionKind kind = survey::QuestionKind::None;
  base::Bytes wording;
  // A choice question's rows as its panel shows them: those with a choice text or a count, in row order.
  std::vector<ChoiceRow> rows;
  // A free-text question's answers that are not empty, in file order, repeated ones as often as given.
  base::TextList answers;
  // Those answers counted, blank ones left out: what every output lists.
  CountedAnswers counted;
  // The respondents who answered the question and the others, with the others' share of all respondents:
  // the base its shares are of. A choice question's respondent answered it by picking at least one of its
  // choices (see ChoiceBits), a free-text question's by an answer that is not blank (see IsBlankAnswer).
  std::int64_t answered = 0;
  std::int64_t unanswered = 0;
  std::int64_t unansweredShareTenths = 0;
};

struct ResultFigures {
  base::Bytes title;
  base::Bytes description;
  std::size_t respondents = 0;             // the answer files tallied
  std::vector<QuestionFigures> questions;  // the defined questions, by number
  // Every question number's panel, 1 to 10 (see base::Numbered), defined or not.
  std::array<PanelFigures, survey::kQuestions> panels{};
  // What each respondent picked, in the order tallied: what a cross table counts. Shared by copies.
  std::shared_ptr<const ChoicePicks> picks = std::make_shared<const ChoicePicks>();
};

// The defined question `number` of the summary; none where the survey does not define it.
const QuestionFigures* FindQuestion(const ResultFigures& summary, int number);

// Whether the question is a choice question, one choice or several.
bool IsChoiceQuestion(const QuestionFigures& question);
// Whether the summary's survey defines question `number` as a choice question, one choice or several.
bool IsChoiceQuestion(const ResultFigures& summary, int number);

// Gives a free-text question its answers, counted, and its base over `respondents`.
void SetFreeTextAnswers(QuestionFigures& question, const base::TextList& answers, std::size_t respondents);

}  // namespace tally
