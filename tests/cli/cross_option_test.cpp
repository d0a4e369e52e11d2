// --cross A:B on the command line, and what the tally from a script makes of it: the cross tables after
// each folder's tally in the text and the JSON, and a number that is no choice question of the survey.
#include "cli/cross_option.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/script_tally.h"
#include "support/lunch_survey.h"
#include "support/scratch_folder.h"
#include "support/sjis.h"

namespace {

using Action = cli::CommandLine::Action;
using cli::CrossPair;

TEST(CrossOption, ReadsPairsInOrderAndRefusesWhatIsNoPair) {
  const struct {
    std::vector<const char*> arguments;
    // The pairs in the order typed. Rows that expect a complaint leave this empty, and it is not
    // compared for them.
    std::vector<CrossPair> crosses;
    std::string wrong;  // empty: read
  } cases[] = {
      {{"--tally", "--cross", "1:3"}, {{1, 3}}, ""},
      {{"--tally", "--cross=10:2", "--cross", "2:2", "a"}, {{10, 2}, {2, 2}}, ""},
      {{"--cross", "1:3", "--tally", "--json"}, {{1, 3}}, ""},
      {{"--cross", "1:3"}, {}, "option '--cross' needs --tally"},
      {{"--tally", "--cross"}, {}, "option '--cross' requires two question numbers as A:B"},
      {{"--tally", "--cross", "13"},
       {},
       "invalid argument '13' for '--cross': give two question numbers 1 to 10 as A:B"},
      {{"--tally", "--cross="}, {}, "invalid argument '' for '--cross': give two question numbers 1 to 10 as A:B"},
  };
  // A row is judged by its wrong text: empty means the line must read as a tally with exactly
  // these pairs, otherwise as Wrong with exactly that complaint. A repeated --cross adds a pair
  // and does not replace the one before, so 10:2 and then 2:2 gives both.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    const cli::CommandLine line = cli::ParseCommandLine(c.arguments);
    if (c.wrong.empty()) {
      EXPECT_EQ(line.action, Action::Tally);
      EXPECT_EQ(line.crosses, c.crosses);
    } else {
      EXPECT_EQ(line.action, Action::Wrong);
      EXPECT_EQ(line.wrong, c.wrong);
    }
  }
}

// The limits are tried from both sides: 10:10 is the largest pair, while 0:1 and 1:11 are each one
// step outside. "01:2", "+1:2" and " 1:2" are refused although the usual number readers accept a
// leading zero, sign or space, so such a reader cannot be used here without further checks.
// Full-width digits are refused too, and a question may be crossed with itself.
TEST(CrossOption, APairIsTwoQuestionNumbersOneToTen) {
  const struct {
    const char* argument;
    std::optional<CrossPair> pair;
  } cases[] = {
      {"1:2", CrossPair{1, 2}}, {"10:10", CrossPair{10, 10}}, {"3:3", CrossPair{3, 3}}, {"0:1", std::nullopt},
      {"1:11", std::nullopt},   {"01:2", std::nullopt},       {"+1:2", std::nullopt},   {"1:2:3", std::nullopt},
      {"1-2", std::nullopt},    {":2", std::nullopt},         {"1:", std::nullopt},     {" 1:2", std::nullopt},
      {"１:２", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argument);
    EXPECT_EQ(cli::ParseCrossPair(c.argument), c.pair);
  }
}

TEST(CrossOption, AJapaneseLocaleGetsItsComplaintsInJapanese) {
  // A value that is no pair and a value that is missing have different complaints; the first
  // quotes what was typed.
  const char* noPair[] = {"--tally", "--cross", "a:b"};
  EXPECT_EQ(cli::ParseCommandLine(noPair, cli::Language::Japanese).wrong,
            "'--cross' への引数 'a:b' が正しくありません: 1 から 10 の質問番号二つを A:B の形で指定して下さい");
  const char* noValue[] = {"--tally", "--cross"};
  EXPECT_EQ(cli::ParseCommandLine(noValue, cli::Language::Japanese).wrong,
            "オプション '--cross' には二つの質問番号を A:B の形で指定して下さい");
}

// What one run left behind. exitCode starts at -1, which no test expects, so a run that never set
// it would show. reported keeps the cross tables of the last report only, while reports counts
// them all.
struct ScriptRun {
  int exitCode = -1;
  std::string out;
  std::string err;
  int reports = 0;
  std::vector<tally::CrossTable> reported;
};

// Takes the arguments after --tally and runs them through the real parser and the real tally, with
// both streams caught in strings. With no folder among the arguments the working directory is
// tallied, so tests that call it so rely on their scratch folder being that directory.
ScriptRun TallyScript(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "--tally");
  ScriptRun run;
  std::ostringstream out, err;
  run.exitCode = cli::RunScriptTally(
      cli::ParseCommandLine(arguments), out, err,
      [&](const std::string&, const tally::ResultDocument& document) {
        // This callback receives the document where a report would be produced. It only counts the
        // call and copies the tables, so the "r.pdf" in the tests is just a name to it.
        ++run.reports;
        run.reported = document.crosses;
      },
      cli::Language::English);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// Eight respondents: three find lunch very good and like curry; five find it good, all like curry, and
// three of them udon too.
void WriteLunchFolder(testing_support::ScratchFolder& folder) {
  // Question 1 of this survey takes one answer, question 2 is free text and question 3 takes
  // several. That is why 1:3 can be crossed below and 1:2 cannot.
  folder.write("data/data0.txt", testing_support::LunchSurvey());
  testing_support::WriteEightLunchAnswers(folder);
}

TEST(CrossOption, TheTextGivesEachTableAfterTheTally) {
  testing_support::ScratchFolder folder;
  WriteLunchFolder(folder);
  // The same folder tallied without --cross gives the text that the crossed run must begin with,
  // unchanged.
  const ScriptRun plain = TallyScript({});
  const ScriptRun run = TallyScript({"--cross", "1:3", "--cross", "3:1"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  // This has to stop the test when it fails: the substr below would throw if run.out were shorter
  // than plain.out.
  ASSERT_TRUE(run.out.starts_with(plain.out)) << "the tally's own text stays as it is";
  const std::string crosses = run.out.substr(plain.out.size());
  // Shares are taken from the respondents of the row, not from everyone: udon among the five who
  // answered "おいしい" is 3 of 5, so 60.0%, where 3 of all 8 would be 37.5%. As question 3 takes
  // several answers, a row may add up to more than 100%.
  EXPECT_TRUE(
      crosses.starts_with("クロス集計 第1問目 × 第3問目\n"
                          "表側 第1問目 給食はおいしいですか？\n"
                          "表頭 第3問目 好きな献立は？\n"
                          "  とてもおいしい 3人\n"
                          "    カレー 3人（100.0%）\n"
                          "    うどん 0人（0.0%）\n"
                          "    無回答 0人（0.0%）\n"
                          "  おいしい 5人\n"
                          "    カレー 5人（100.0%）\n"
                          "    うどん 3人（60.0%）\n"
                          "    無回答 0人（0.0%）\n"
                          "  ふつう 0人\n"))
      << crosses;
  // A row without respondents is still printed, with 0.0% in each cell instead of a division by
  // zero. A blank line ends the table, and the next one follows in the order of the options.
  EXPECT_NE(crosses.find("  無回答 0人\n    カレー 0人（0.0%）\n    うどん 0人（0.0%）\n    無回答 0人（0.0%）\n\n"
                         "クロス集計 第3問目 × 第1問目\n"),
            std::string::npos)
      << crosses;
  // Turned round, the same three people give another share: all 3 who like udon answered "おいしい",
  // so 100.0% here against 60.0% in the first table.
  EXPECT_TRUE(
      crosses.ends_with("  うどん 3人\n    とてもおいしい 0人（0.0%）\n    おいしい 3人（100.0%）\n"
                        "    ふつう 0人（0.0%）\n    おいしくない 0人（0.0%）\n    無回答 0人（0.0%）\n"
                        "  無回答 0人\n    とてもおいしい 0人（0.0%）\n    おいしい 0人（0.0%）\n"
                        "    ふつう 0人（0.0%）\n    おいしくない 0人（0.0%）\n    無回答 0人（0.0%）\n\n"))
      << crosses;
}

TEST(CrossOption, TheJsonGainsItsTablesOnlyWhenAskedAndTheReportGetsThem) {
  testing_support::ScratchFolder folder;
  WriteLunchFolder(folder);
  const ScriptRun plain = TallyScript({"--json"});
  // The key is left out altogether without --cross, not written as an empty list.
  EXPECT_EQ(plain.out.find("\"cross\""), std::string::npos);
  const ScriptRun run = TallyScript({"--json", "--cross", "1:3", "--report", "r.pdf"});
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_TRUE(plain.out.ends_with("]}\n"));
  // Cuts the closing brace and the newline but keeps the bracket that ends the questions, since
  // the cross key must follow directly after it inside the same object.
  const std::string questions = plain.out.substr(0, plain.out.size() - 2);
  ASSERT_TRUE(run.out.starts_with(questions + ",\"cross\":[{\"rows\":1,\"columns\":3,\"table\":[")) << run.out;
  // Rows and columns are numbered from 1, and the one for no answer has null in place of a number,
  // so a script can tell it from a real choice whatever its text says.
  EXPECT_NE(run.out.find("{\"row\":2,\"text\":\"おいしい\",\"respondents\":5,\"cells\":["
                         "{\"column\":1,\"text\":\"カレー\",\"count\":5,\"share\":100.0},"
                         "{\"column\":2,\"text\":\"うどん\",\"count\":3,\"share\":60.0},"
                         "{\"column\":null,\"text\":\"無回答\",\"count\":0,\"share\":0.0}]}"),
            std::string::npos)
      << run.out;
  // The closing brackets end, in turn, the cells, the row, the table, the cross table, the cross
  // list and the document.
  EXPECT_TRUE(
      run.out.ends_with("{\"row\":null,\"text\":\"無回答\",\"respondents\":0,\"cells\":["
                        "{\"column\":1,\"text\":\"カレー\",\"count\":0,\"share\":0.0},"
                        "{\"column\":2,\"text\":\"うどん\",\"count\":0,\"share\":0.0},"
                        "{\"column\":null,\"text\":\"無回答\",\"count\":0,\"share\":0.0}]}]}]}\n"))
      << run.out;
  EXPECT_EQ(run.reports, 1);
  // Stops the test here if no table arrived, as front() on an empty vector is undefined.
  ASSERT_EQ(run.reported.size(), 1U);
  EXPECT_EQ(run.reported.front().rowQuestion, 1);
  EXPECT_EQ(run.reported.front().columnQuestion, 3);
}

// A number that is no choice question (free text, or not defined) is known only once a folder is read: that
// folder prints nothing, not even its good tables, and the run ends as a wrong command line does; the other
// folders are tallied all the same.
TEST(CrossOption, ANumberThatIsNoChoiceQuestionOfAFolderEndsTheRunAsAWrongCommandLine) {
  testing_support::ScratchFolder lunch;
  WriteLunchFolder(lunch);
  // Kept in a variable because the argument lists below hold pointers into it.
  const std::string lunchPath = lunch.path().string();
  // In the second row 3:3 is a good pair and 4:1 is not. The complaint names only the offending
  // number, 4, and the good table must not be printed either.
  const struct {
    std::vector<const char*> crosses;
    int question;
  } cases[] = {
      {{"--cross", "1:2"}, 2},                    // free text
      {{"--cross", "3:3", "--cross", "4:1"}, 4},  // not defined
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.question);
    std::vector<const char*> arguments = c.crosses;
    arguments.push_back(lunchPath.c_str());
    arguments.push_back("--report=r.pdf");
    const ScriptRun run = TallyScript(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "torivo3-syuukei: " + lunchPath + ": '--cross': question " + std::to_string(c.question) +
                           " is not a choice question of this survey\n");
    EXPECT_EQ(run.out, "");
    // --report was asked for, yet no document is handed over for a folder that was refused.
    EXPECT_EQ(run.reports, 0);
  }

  // A survey with a single choice question, so in 1:3 the first number is good here and the second
  // is not defined.
  testing_support::ScratchFolder small;
  small.write("data/data0.txt", testing_support::Sjis("T\nD\n\n[R]Q\nA\nB\n"));
  small.write("data/1.ans", testing_support::Sjis("PC\nN\n[Q1R]\n1\n0\n"));
  const std::string smallPath = small.path().string();
  // The refused folder comes first on purpose: the lunch folder's output then proves that the run
  // went on after it, and the exit code of 2 that the later success did not reset it.
  const ScriptRun both = TallyScript({"--cross", "1:3", smallPath.c_str(), lunchPath.c_str()});
  EXPECT_EQ(both.exitCode, 2);
  EXPECT_EQ(both.err,
            "torivo3-syuukei: " + smallPath + ": '--cross': question 3 is not a choice question of this survey\n");
  // The output begins with the second folder's path, so the first one left nothing behind, not
  // even its heading.
  EXPECT_TRUE(both.out.starts_with(lunchPath + "\n")) << both.out;
  EXPECT_NE(both.out.find("クロス集計 第1問目 × 第3問目\n"), std::string::npos);
}

}  // namespace
