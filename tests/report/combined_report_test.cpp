// The report of several folders' total, read back with pdftotext: the folders it adds up, the total as a
// folder's report, then each choice question's table of the folders side by side.
#include <gtest/gtest.h>

#include <QDate>
#include <QTime>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "report/pdf_tools.h"
#include "report/report_pdf.h"
#include "support/document_of_values.h"
#include "support/scratch_folder.h"
#include "support/sjis.h"
#include "tally/cross_table.h"

namespace {

using testing_support::Sjis;
using testing_support::WithoutSpaces;

// The time of the tally the reports print: 2026-12-18 15:30 local time.
const std::chrono::system_clock::time_point kTalliedAt{
    std::chrono::milliseconds(QDateTime(QDate(2026, 12, 18), QTime(15, 30)).toMSecsSinceEpoch())};

// The total of the folders' tallies, each tallied at kTalliedAt.
tally::ResultDocument Total(const std::vector<tally::ResultFigures>& folders, std::vector<std::string> names) {
  // One common time for all the folders, so the time the total prints is known. Names belong to
  // folders by position.
  std::vector<tally::ResultDocument> tallies;
  for (const tally::ResultFigures& folder : folders) tallies.push_back({folder, kTalliedAt});
  return tally::TotalDocument(std::move(tallies), std::move(names));
}

using survey::QuestionKind;
using testing_support::RespondentValues;

// Question 1 is a choice between two, question 2 is free text, so both kinds of question pass
// through the total.
const testing_support::SurveyValues kSurvey = {
    "題名",
    "説明",
    {{QuestionKind::OneChoice, "朝ごはんは？", {"はい", "いいえ"}}, {QuestionKind::FreeText, "ひとこと"}}};
// Marks the first choice of question 1 and writes an answer to question 2; `kNo` marks the second
// choice and leaves the text empty.
const RespondentValues kYes = {{{1, {1, 0}}}, {{2, "元気"}}, "PC", "甲"};
const RespondentValues kNo = {{{1, {0, 1}}}, {{2, ""}}, "PC", "乙"};

tally::ResultFigures Tallied(const std::vector<RespondentValues>& respondents) {
  return testing_support::DocumentOfValues(kSurvey, respondents).figures;
}

// Every line of every page, without white space.
std::vector<std::string> Lines(const std::filesystem::path& pdf) {
  std::vector<std::string> lines;
  for (const std::string& page : testing_support::PdfPageTexts(pdf)) {
    std::size_t start = 0;
    for (std::size_t end; start <= page.size(); start = end + 1) {
      // The last line may have no line break: find() then gives npos, which min() turns into the
      // page's size, and the next start lies past the end and stops the loop. For "ab\ncd" the
      // lines end at 2 and 5, and start becomes 6.
      end = std::min(page.find('\n', start), page.size());
      if (std::string line = WithoutSpaces(page.substr(start, end - start)); !line.empty()) lines.push_back(line);
    }
  }
  return lines;
}

// Whether `expected` are lines of `lines` in this order.
bool InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
  auto at = lines.begin();
  for (const std::string& line : expected) {
    // Each search goes on from the last match, so other lines may stand between the expected ones,
    // but none may come earlier than its predecessor.
    at = std::find(at, lines.end(), line);
    if (at == lines.end()) return false;
  }
  return true;
}

TEST(CombinedReport, GivesTheTotalThenTheFoldersSideBySide) {
  // Three and two respondents make five in all: three of them say yes (60.0%) and two no (40.0%).
  // In the comparison each share is of its own folder: 2 of 3 is 66.7%, 1 of 2 is 50.0%. "元気" is
  // counted three times, once for each `kYes`, and the empty answers add no line.
  const std::vector<tally::ResultFigures> folders = {Tallied({kYes, kYes, kNo}), Tallied({kYes, kNo})};
  testing_support::ScratchFolder scratch;
  const std::filesystem::path pdf = scratch.path() / "total.pdf";
  report::WriteReportPdf(pdf.string(), Total(folders, {"一組", "二組"}));
  const std::vector<std::string> lines = Lines(pdf);
  EXPECT_TRUE(InOrder(lines, {"合計（2フォルダー）", "一組、二組", "題名", "回答者5人集計日時2026年12月18日15:30",
                              "第1問目朝ごはんは？", "はい3人（60.0%）", "いいえ2人（40.0%）", "第2問目ひとこと",
                              "・元気3人", "フォルダーごとの比較", "第1問目朝ごはんは？", "一組二組", "はい2人1人",
                              "（66.7%）（50.0%）", "いいえ1人1人", "（33.3%）（50.0%）"}))
      << ::testing::PrintToString(lines);
  // A free-text question has no table.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "第2問目ひとこと"), 1);
}

TEST(CombinedReport, FoldersBeyondThePagesWidthGoOnInAFurtherTable) {
  std::vector<tally::ResultFigures> folders;
  std::vector<std::string> names;
  for (int i = 1; i <= 14; ++i) {
    folders.push_back(Tallied({kYes}));
    names.push_back(std::string("F").append(std::to_string(i)));
  }
  testing_support::ScratchFolder scratch;
  const std::filesystem::path pdf = scratch.path() / "total.pdf";
  report::WriteReportPdf(pdf.string(), Total(folders, names));
  const std::vector<std::string> lines = Lines(pdf);
  // The search for headers starts here because the folders' names, and the question's heading,
  // also stand earlier in the report, where the total is given.
  const auto comparison = std::find(lines.begin(), lines.end(), "フォルダーごとの比較");
  ASSERT_NE(comparison, lines.end());
  std::string headers;
  int tables = 0;
  for (auto line = comparison; line != lines.end(); ++line) {
    // White space is gone from the lines, so a table's header row reads like "F1F2F3". Joined over
    // all the tables, the rows must give F1 to F14 without a gap or a repeat.
    if (line->starts_with("F")) headers += *line;
    // The question's heading is repeated above each of its tables, so counting it counts the
    // tables.
    if (*line == "第1問目朝ごはんは？") ++tables;
  }
  EXPECT_GT(tables, 1);
  std::string expected;
  for (const std::string& name : names) expected += name;
  EXPECT_EQ(headers, expected);  // every folder once, in order
}

TEST(CombinedReport, TheTotalsCrossTablesFollowTheComparisonEachOnAPage) {
  // Both questions are choices here, since a cross table sets the choices of one against those of
  // another.
  const testing_support::SurveyValues twoChoices = {"題名",
                                                    "説明",
                                                    {{QuestionKind::OneChoice, "朝ごはんは？", {"はい", "いいえ"}},
                                                     {QuestionKind::OneChoice, "眠い？", {"眠い", "眠くない"}}}};
  const auto tallied = [&](const std::vector<RespondentValues>& respondents) {
    return testing_support::DocumentOfValues(twoChoices, respondents).figures;
  };
  const RespondentValues yesSleepy = {{{1, {1, 0}}, {2, {1, 0}}}, {}, "PC", "甲"};
  const RespondentValues noAwake = {{{1, {0, 1}}, {2, {0, 1}}}, {}, "PC", "乙"};
  const std::vector<tally::ResultFigures> folders = {tallied({yesSleepy, yesSleepy, noAwake}),
                                                     tallied({yesSleepy, noAwake})};
  tally::ResultDocument total = Total(folders, {"一組", "二組"});
  // Computed from the summed figures, not from one folder's, and once in each direction. The pages
  // must follow the order of this list, 1×2 before 2×1.
  total.crosses = {tally::CrossTabulate(total.figures, 1, 2), tally::CrossTabulate(total.figures, 2, 1)};
  testing_support::ScratchFolder scratch;
  const std::filesystem::path pdf = scratch.path() / "total.pdf";
  report::WriteReportPdf(pdf.string(), total);

  const std::vector<std::string> lines = Lines(pdf);
  EXPECT_TRUE(InOrder(
      lines, {"合計（2フォルダー）", "フォルダーごとの比較", "クロス集計第1問目×第2問目", "クロス集計第2問目×第1問目"}))
      << ::testing::PrintToString(lines);
  // Each table starts a page of its own, and counts the respondents of both folders.
  const std::vector<std::string> pages = testing_support::PdfPageTexts(pdf);
  int tablePages = 0;
  for (const std::string& page : pages) {
    const std::string text = WithoutSpaces(page);
    if (text.find("クロス集計") == std::string::npos) continue;
    // Counts pages, not tables: two in the end means that neither table ran on to a second page
    // with its heading and that they did not share one.
    ++tablePages;
    // The heading must be the first text on the page, so nothing of the comparison before it may
    // run over onto a table's page.
    EXPECT_TRUE(text.starts_with("クロス集計")) << page;
    EXPECT_EQ(text.find("フォルダーごとの比較"), std::string::npos) << page;
  }
  EXPECT_EQ(tablePages, 2);
}

TEST(CombinedReport, HasNoCrossTablePageWithoutCrossTables) {
  const std::vector<tally::ResultFigures> folders = {Tallied({kYes}), Tallied({kNo})};
  testing_support::ScratchFolder scratch;
  const std::filesystem::path pdf = scratch.path() / "total.pdf";
  // Total() is given no cross tables, and the report must then leave out their heading as well,
  // not print an empty section.
  report::WriteReportPdf(pdf.string(), Total(folders, {"一組", "二組"}));
  for (const std::string& page : testing_support::PdfPageTexts(pdf))
    EXPECT_EQ(WithoutSpaces(page).find("クロス集計"), std::string::npos) << page;
}

}  // namespace
