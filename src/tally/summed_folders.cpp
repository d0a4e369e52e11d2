#include "tally/summed_folders.h"

#include <memory>

#include "base/numbered.h"
#include "base/text.h"
#include "tally/figure_texts.h"
#include "tally/figures.h"

namespace tally {

namespace {

// Whether two folders' question is the same: number, kind, wording and the choices that have a text (a row
// without one shows only where a file gave it a count, which differs from folder to folder).
bool SameQuestion(const QuestionFigures& a, const QuestionFigures& b) {
  if (a.number != b.number || a.kind != b.kind || a.wording != b.wording) return false;
  const auto choices = [](const QuestionFigures& question) {
    std::vector<const ChoiceRow*> rows;
    for (const ChoiceRow& row : question.rows) {
      if (!row.text.empty()) rows.push_back(&row);
    }
    return rows;
  };
  const std::vector<const ChoiceRow*> ours = choices(a);
  const std::vector<const ChoiceRow*> theirs = choices(b);
  if (ours.size() != theirs.size()) return false;
  for (std::size_t i = 0; i < ours.size(); ++i) {
    if (ours[i]->row != theirs[i]->row || ours[i]->text != theirs[i]->text) return false;
  }
  return true;
}

bool SameSurvey(const ResultFigures& a, const ResultFigures& b) {
  if (a.questions.size() != b.questions.size()) return false;
  for (std::size_t i = 0; i < a.questions.size(); ++i) {
    if (!SameQuestion(a.questions[i], b.questions[i])) return false;
  }
  return true;
}

// Appends the texts of `more` to `list` without copying their bytes: a copy of `more` keeps them.
void AppendLent(base::TextList& list, const base::TextList& more) {
  if (more.empty()) return;
  if (list.empty()) {
    list = more;  // shared until a later folder adds to it
    return;
  }
  const auto kept = std::make_shared<const base::TextList>(more);
  for (std::size_t i = 0; i < kept->size(); ++i) list.push_back((*kept)[i], kept);
}

const ChoiceRow* RowNumbered(const QuestionFigures& question, int row) {
  for (const ChoiceRow& shown : question.rows) {
    if (shown.row == row) return &shown;
  }
  return nullptr;
}

void AddPanels(ResultFigures& total, const ResultFigures& folder) {
  for (int q = 1; q <= survey::kQuestions; ++q) {
    PanelFigures& sum = base::Numbered(total.panels, q);
    const PanelFigures& more = base::Numbered(folder.panels, q);
    sum.counted = sum.counted || more.counted;
    for (int row = 1; row <= survey::kChoices; ++row)
      base::Numbered(sum.rows, row).count += base::Numbered(more.rows, row).count;
    AppendLent(sum.answers, more.answers);
  }
}

// The total's rows of question `index`: every row that any folder shows, in row order, with the folders'
// counts summed, and each folder's figures of it.
void CombineRows(std::span<const ResultFigures> summaries, std::size_t index, QuestionFigures& total,
                 std::vector<RowByFolder>& byFolder) {
  for (int row = 1; row <= survey::kChoices; ++row) {
    RowByFolder figures;
    const ChoiceRow* shown = nullptr;
    std::int64_t count = 0;
    for (const ResultFigures& summary : summaries) {
      const ChoiceRow* ours = RowNumbered(summary.questions[index], row);
      if (ours == nullptr) {
        figures.push_back({});
        continue;
      }
      shown = ours;
      count += ours->count;
      figures.push_back({ours->count, ours->shareTenths, ShowsCount(ours->count)});
    }
    if (shown == nullptr) continue;
    total.rows.push_back({row, shown->text, count, 0});
    byFolder.push_back(std::move(figures));
  }
}

}  // namespace

std::optional<std::size_t> FirstDifferentSurvey(std::span<const ResultFigures> summaries) {
  for (std::size_t i = 1; i < summaries.size(); ++i) {
    if (!SameSurvey(summaries.front(), summaries[i])) return i;
  }
  return std::nullopt;
}

SummedFolders SumFolders(std::span<const ResultFigures> summaries) {
  SummedFolders combined;
  combined.folders = summaries.size();
  ResultFigures& total = combined.total;
  const ResultFigures& first = summaries.front();
  total.title = first.title;
  total.description = first.description;

  auto picks = std::make_shared<ChoicePicks>();
  std::size_t respondents = 0;
  for (const ResultFigures& summary : summaries) respondents += summary.picks->size();
  picks->reserve(respondents);
  respondents = 0;
  for (const ResultFigures& summary : summaries) {
    respondents += summary.respondents;
    picks->insert(picks->end(), summary.picks->begin(), summary.picks->end());
    AddPanels(total, summary);
  }
  total.respondents = respondents;
  total.picks = std::move(picks);
  for (PanelFigures& panel : total.panels) {
    for (RowFigures& row : panel.rows) {
      row.shareTenths = ShareTenths(row.count, respondents);
      row.shows = ShowsCount(row.count);  // a sum of counts that show, so at least 1 where any folder's shows
    }
  }

  for (std::size_t i = 0; i < first.questions.size(); ++i) {
    QuestionFigures& question = total.questions.emplace_back();
    question.number = first.questions[i].number;
    question.kind = first.questions[i].kind;
    question.wording = first.questions[i].wording;
    std::vector<RowByFolder>& byFolder = combined.byFolder.emplace_back();
    CombineRows(summaries, i, question, byFolder);
    for (ChoiceRow& row : question.rows) row.shareTenths = ShareTenths(row.count, respondents);
    base::TextList answers;
    for (const ResultFigures& summary : summaries) {
      const QuestionFigures& ours = summary.questions[i];
      AppendLent(answers, ours.answers);
      question.answered += ours.answered;
      question.unanswered += ours.unanswered;
    }
    question.unansweredShareTenths = ShareTenths(question.unanswered, respondents);
    // The total's answers count as one list: an answer of one folder and its like of another are one entry.
    if (!IsChoiceQuestion(question)) SetFreeTextAnswers(question, answers, respondents);
  }
  return combined;
}

base::Bytes CombinedHeadingText(std::size_t folders) {
  return base::Fill(texts::kCombinedHeading, {base::IntToStr(static_cast<std::int64_t>(folders))});
}

}  // namespace tally
