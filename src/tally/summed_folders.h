#pragma once
// Several folders of one survey read as one: the total of their tallies as a summary of its own (the
// respondents, every row's count and its share of all respondents, answered and unanswered summed; the
// free-text answers and each respondent's picks one folder after another, so that a cross table reads the
// total), and each row's figures in every folder beside it. Folders hold one survey when their questions
// have the same numbers, kinds, wordings and choices.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "base/bytes.h"
#include "tally/result_figures.h"

namespace tally {

// One row of the total, in each folder in the order the folders were given: its count there and that
// count's share of the folder's own respondents. A folder whose panel shows no count on the row has 0.
using RowByFolder = std::vector<RowFigures>;

struct SummedFolders {
  std::size_t folders = 0;
  // The title and description are the first folder's.
  ResultFigures total;
  // For each of total.questions, for each of its rows, the row in each folder.
  std::vector<std::vector<RowByFolder>> byFolder;
};

// The first folder (an index into `summaries`) whose survey is not the first folder's; none when they all
// hold the first folder's survey.
std::optional<std::size_t> FirstDifferentSurvey(std::span<const ResultFigures> summaries);

// The total of folders that hold one survey (see FirstDifferentSurvey; the caller checks), at least one.
SummedFolders SumFolders(std::span<const ResultFigures> summaries);

// "合計（3 フォルダー）": the total's heading wherever it is shown.
base::Bytes CombinedHeadingText(std::size_t folders);

}  // namespace tally
