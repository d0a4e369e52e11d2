// Several folders of one survey as one: the total reads as the tally of all their answer files together,
// each row keeps its figures per folder, and a folder of another survey is found.
#include "tally/summed_folders.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/numbered.h"
#include "support/folder_summary.h"
#include "support/sjis.h"
#include "tally/cross_table.h"
#include "tally/figures.h"

namespace {

using testing_support::Sjis;
using testing_support::SummarizeAnswers;
using testing_support::Utf8FromSjis;

// Question 1 one of three choices, 2 several of two, 3 free text.
constexpr const char* kSurvey =
    "題名\n説明\n\n[R]味は？\nよい\nふつう\nわるい\n\n[C]好きなもの\nカレー\nうどん\n\n[T]ひとこと\n";
const std::vector<std::string> kFirstFolder = {
    "PC1\n甲\n[Q1R]\n1\n0\n0\n[Q2C]\n1\n1\n[Q3T]\nおいしい\n[END]\n",
    "PC2\n乙\n[Q1R]\n0\n1\n0\n[Q2C]\n0\n0\n[Q3T]\n\n[END]\n",
};
const std::vector<std::string> kSecondFolder = {
    "PC3\n丙\n[Q1R]\n1\n0\n0\n[Q2C]\n0\n1\n[Q3T]\nまた来ます\n[END]\n",
};
// Row 4 has no choice text: only this folder shows it.
const std::vector<std::string> kThirdFolder = {
    "PC4\n丁\n[Q1R]\n0\n0\n0\n1\n[Q2C]\n1\n0\n[Q3T]\nおいしい\n[END]\n",
    "PC5\n戊\n[END]\n",
};

// The answer files as the program reads them, in CP932.
tally::ResultFigures Tallied(const std::string& survey, const std::vector<std::string>& files) {
  std::vector<std::string> cp932;
  for (const std::string& file : files) cp932.push_back(Sjis(file));
  return SummarizeAnswers(Sjis(survey), cp932);
}

std::vector<std::string> Concatenated(std::initializer_list<const std::vector<std::string>*> folders) {
  std::vector<std::string> files;
  for (const auto* folder : folders) files.insert(files.end(), folder->begin(), folder->end());
  return files;
}

// "row text count share" per row, then "answered/unanswered share", then the answers and "= text count" per
// counted entry.
std::vector<std::string> Readable(const tally::QuestionFigures& question) {
  std::vector<std::string> lines;
  for (const tally::ChoiceRow& row : question.rows) {
    lines.push_back(std::to_string(row.row) + " " + Utf8FromSjis(row.text) + " " + std::to_string(row.count) + " " +
                    tally::SharePercent(row.shareTenths));
  }
  lines.push_back(std::to_string(question.answered) + "/" + std::to_string(question.unanswered) + " " +
                  tally::SharePercent(question.unansweredShareTenths));
  for (const std::string& answer : question.answers.toVector()) lines.push_back(Utf8FromSjis(answer));
  for (const tally::AnswerCount& entry : question.counted.entries())
    lines.push_back("= " + Utf8FromSjis(entry.text) + " " + std::to_string(entry.count));
  return lines;
}

// "count share" of a row in each folder.
std::vector<std::string> Readable(const tally::RowByFolder& row) {
  std::vector<std::string> figures;
  for (const tally::RowFigures& folder : row) {
    figures.push_back(std::to_string(folder.count) + " " + tally::SharePercent(folder.shareTenths));
  }
  return figures;
}

TEST(SummedFolders, TotalReadsAsTheTallyOfAllTheFoldersFilesTogether) {
  const std::vector<tally::ResultFigures> folders = {Tallied(kSurvey, kFirstFolder), Tallied(kSurvey, kSecondFolder),
                                                     Tallied(kSurvey, kThirdFolder)};
  const tally::ResultFigures together = Tallied(kSurvey, Concatenated({&kFirstFolder, &kSecondFolder, &kThirdFolder}));
  const tally::SummedFolders combined = tally::SumFolders(folders);

  EXPECT_EQ(combined.folders, 3u);
  EXPECT_EQ(combined.total.title, together.title);
  EXPECT_EQ(combined.total.respondents, 5u);
  ASSERT_EQ(combined.total.questions.size(), together.questions.size());
  for (std::size_t i = 0; i < together.questions.size(); ++i) {
    EXPECT_EQ(Readable(combined.total.questions[i]), Readable(together.questions[i])) << "question " << i + 1;
  }
  for (int q = 1; q <= survey::kQuestions; ++q) {
    for (int row = 1; row <= survey::kChoices; ++row) {
      const tally::RowFigures& ours = base::Numbered(base::Numbered(combined.total.panels, q).rows, row);
      const tally::RowFigures& theirs = base::Numbered(base::Numbered(together.panels, q).rows, row);
      EXPECT_EQ(ours.count, theirs.count) << q << "-" << row;
      EXPECT_EQ(ours.shareTenths, theirs.shareTenths) << q << "-" << row;
      EXPECT_EQ(ours.shows, theirs.shows) << q << "-" << row;
    }
  }
  // The picks run on from folder to folder, so that a cross table counts the total.
  const tally::CrossTable ours = tally::CrossTabulate(combined.total, 1, 2);
  const tally::CrossTable theirs = tally::CrossTabulate(together, 1, 2);
  ASSERT_EQ(ours.rows.size(), theirs.rows.size());
  for (std::size_t r = 0; r < ours.rows.size(); ++r) {
    EXPECT_EQ(ours.rows[r].respondents, theirs.rows[r].respondents);
    for (std::size_t c = 0; c < ours.rows[r].cells.size(); ++c) {
      EXPECT_EQ(ours.rows[r].cells[c].count, theirs.rows[r].cells[c].count) << r << "," << c;
    }
  }
}

TEST(SummedFolders, EachRowKeepsItsCountAndShareInEveryFolder) {
  const std::vector<tally::ResultFigures> folders = {Tallied(kSurvey, kFirstFolder), Tallied(kSurvey, kSecondFolder),
                                                     Tallied(kSurvey, kThirdFolder)};
  const tally::SummedFolders combined = tally::SumFolders(folders);
  ASSERT_EQ(combined.byFolder.size(), 3u);
  // Question 1: よい, ふつう, わるい and row 4, which only the third folder shows.
  ASSERT_EQ(combined.byFolder[0].size(), 4u);
  EXPECT_EQ(Readable(combined.byFolder[0][0]), (std::vector<std::string>{"1 50.0", "1 100.0", "0 0.0"}));
  EXPECT_EQ(Readable(combined.byFolder[0][1]), (std::vector<std::string>{"1 50.0", "0 0.0", "0 0.0"}));
  EXPECT_EQ(Readable(combined.byFolder[0][2]), (std::vector<std::string>{"0 0.0", "0 0.0", "0 0.0"}));
  EXPECT_EQ(combined.total.questions[0].rows[3].row, 4);
  EXPECT_EQ(Readable(combined.byFolder[0][3]), (std::vector<std::string>{"0 0.0", "0 0.0", "1 50.0"}));
  // Question 2, several choices.
  EXPECT_EQ(Readable(combined.byFolder[1][1]), (std::vector<std::string>{"1 50.0", "1 100.0", "0 0.0"}));
  // A free-text question has no rows.
  EXPECT_TRUE(combined.byFolder[2].empty());
}

TEST(SummedFolders, OneFolderIsItsOwnTotal) {
  const std::vector<tally::ResultFigures> folders = {Tallied(kSurvey, kFirstFolder)};
  const tally::SummedFolders combined = tally::SumFolders(folders);
  for (std::size_t i = 0; i < folders[0].questions.size(); ++i) {
    EXPECT_EQ(Readable(combined.total.questions[i]), Readable(folders[0].questions[i]));
  }
  EXPECT_EQ(tally::FirstDifferentSurvey(folders), std::nullopt);
}

TEST(SummedFolders, FindsTheFirstFolderWhoseSurveyDiffersFromTheFirstFolders) {
  struct Case {
    const char* what;
    const char* other;  // the survey of the second and third folder; the fourth holds another still
  };
  const Case cases[] = {
      {"a wording",
       "題名\n説明\n\n[R]味はどう？\nよい\nふつう\nわるい\n\n[C]好きなもの\nカレー\nうどん\n\n[T]ひとこと\n"},
      {"a kind", "題名\n説明\n\n[C]味は？\nよい\nふつう\nわるい\n\n[C]好きなもの\nカレー\nうどん\n\n[T]ひとこと\n"},
      {"a choice", "題名\n説明\n\n[R]味は？\nよい\nふつう\nまずい\n\n[C]好きなもの\nカレー\nうどん\n\n[T]ひとこと\n"},
      {"a choice more",
       "題名\n説明\n\n[R]味は？\nよい\nふつう\nわるい\n\n[C]好きなもの\nカレー\nうどん\nパン\n\n[T]ひとこと\n"},
      {"a question more",
       "題名\n説明\n\n[R]味は？\nよい\nふつう\nわるい\n\n[C]好きなもの\nカレー\nうどん\n\n[T]ひとこと\n[T]ほかに\n"},
      {"a question fewer", "題名\n説明\n\n[R]味は？\nよい\nふつう\nわるい\n\n[C]好きなもの\nカレー\nうどん\n\n"},
  };
  const std::string otherStill = "題名\n説明\n\n[T]ひとこと\n";
  for (const Case& c : cases) {
    const std::vector<tally::ResultFigures> folders = {Tallied(kSurvey, kFirstFolder), Tallied(kSurvey, kSecondFolder),
                                                       Tallied(c.other, {}), Tallied(otherStill, {})};
    EXPECT_EQ(tally::FirstDifferentSurvey(folders), std::optional<std::size_t>(2)) << c.what;
  }
  // Another title and description is the same survey.
  const std::vector<tally::ResultFigures> retitled = {
      Tallied(kSurvey, kFirstFolder),
      Tallied(std::string("別の題名\n別の説明\n\n[R]味は？\nよい\nふつう\nわるい\n\n[C]好きなもの\nカレー\nうどん\n\n"
                          "[T]ひとこと\n"),
              kSecondFolder)};
  EXPECT_EQ(tally::FirstDifferentSurvey(retitled), std::nullopt);
}

TEST(SummedFolders, HeadingCountsTheFolders) {
  EXPECT_EQ(Utf8FromSjis(tally::CombinedHeadingText(3)), "合計（3 フォルダー）");
  EXPECT_EQ(Utf8FromSjis(tally::CombinedHeadingText(12)), "合計（12 フォルダー）");
}

}  // namespace
