// The folders' total from a script: what stops it and how that is told, and which answer files it counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/script_tally.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ScratchFolder;

constexpr std::string_view kSurvey = "Title\nDescription\n\n[R]Q1\nA1\nA2\nA3\n\n[T]Q2\n";

struct ScriptRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

ScriptRun Combine(std::vector<const char*> arguments, cli::Language language = cli::Language::English) {
  arguments.insert(arguments.begin(), {"--tally", "--combine"});
  ScriptRun run;
  std::ostringstream out, err;
  run.exitCode = cli::RunScriptTally(cli::ParseCommandLine(arguments), out, err, cli::ReportWriter(), language);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// The folders good1 and good2 of one survey with one answer each, and what the case adds.
void WriteGoodFolders(const ScratchFolder& folder) {
  for (const char* name : {"good1", "good2"}) {
    folder.write(std::string(name) + "/data/data0.txt", std::string(kSurvey));
    folder.write(std::string(name) + "/data/a.ans", "PC\nN\n[Q1R]\n1\n");
  }
}

struct StopCase {
  const char* what;
  std::vector<const char*> arguments;
  cli::Language language;
  int exitCode;
  std::string lastLine;  // the last line on standard error
};

class CombineStopped : public testing::TestWithParam<StopCase> {};

// A folder that fails leaves no total, and the user is told so once, the first such folder named.
TEST_P(CombineStopped, SaysOnceThatNoTotalIsWritten) {
  ScratchFolder folder;
  WriteGoodFolders(folder);
  folder.write("bad/data/data0.txt", std::string(kSurvey));
  folder.write("bad/data/a.ans", "PC\nN\n[Q1R]\n1.0\n");
  const ScriptRun run = Combine(GetParam().arguments, GetParam().language);
  EXPECT_EQ(run.exitCode, GetParam().exitCode);
  EXPECT_EQ(run.out.find("合計"), std::string::npos) << run.out;
  const std::string& last = GetParam().lastLine;
  ASSERT_GE(run.err.size(), last.size()) << run.err;
  EXPECT_EQ(run.err.substr(run.err.size() - last.size()), last) << run.err;
  EXPECT_EQ(run.err.find(last), run.err.size() - last.size()) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CombineStopped,
    testing::Values(
        StopCase{"a bad value",
                 {"good1", "bad", "good2"},
                 cli::Language::English,
                 1,
                 "\ntorivo3-syuukei: bad: no total is written, as this folder could not be counted in it\n"},
        StopCase{"a missing folder, then a bad value: the first is named",
                 {"good1", "missing", "bad"},
                 cli::Language::English,
                 1,
                 "\ntorivo3-syuukei: missing: no total is written, as this folder could not be counted in it\n"},
        StopCase{"in Japanese",
                 {"good1", "bad"},
                 cli::Language::Japanese,
                 1,
                 "\ntorivo3-syuukei: bad: このフォルダーを合計に入れられないため、合計は出しません\n"},
        StopCase{"a cross table of a question that is no choice question",
                 {"--cross", "1:2", "good1", "good2"},
                 cli::Language::English,
                 2,
                 "\ntorivo3-syuukei: good1: no total is written, as this folder could not be counted in it\n"}),
    [](const testing::TestParamInfo<StopCase>& info) { return "case" + std::to_string(info.index); });

// A total that is written, or one that another survey stops (whose message says so already), adds nothing.
TEST(CombineStopped, NothingMoreWhenTheTotalIsWrittenOrAnotherSurveyStopsIt) {
  ScratchFolder folder;
  WriteGoodFolders(folder);
  const ScriptRun written = Combine({"good1", "good2"});
  EXPECT_EQ(written.exitCode, 0);
  EXPECT_EQ(written.err, "");
  EXPECT_NE(written.out.find("合計（2 フォルダー）"), std::string::npos) << written.out;

  folder.write("other/data/data0.txt", "Title\nDescription\n\n[R]Other\nA1\nA2\n");
  folder.write("other/data/a.ans", "PC\nN\n[Q1R]\n1\n");
  const ScriptRun different = Combine({"good1", "other"});
  EXPECT_EQ(different.exitCode, 1);
  EXPECT_EQ(different.err.find("could not be counted"), std::string::npos) << different.err;
  EXPECT_NE(different.err.find("no total written"), std::string::npos) << different.err;
}

// The total's "folders" and "respondents", from its JSON line (the last one).
std::string TotalHead(const std::string& out) {
  const std::size_t last = out.rfind('\n', out.size() - 2) + 1;
  const std::size_t folders = out.find("\"folders\":", last);
  const std::size_t respondents = out.find("\"respondents\":", last);
  if (folders == std::string::npos || respondents == std::string::npos) return "no total: " + out;
  return out.substr(folders, out.find(']', folders) + 1 - folders) + " " +
         out.substr(respondents, out.find(',', respondents) - respondents);
}

struct ReachedCase {
  const char* what;
  std::vector<const char*> folders;
  std::string totalHead;
};

void PrintTo(const ReachedCase& reached, std::ostream* out) { *out << reached.what; }

class CombineReachedAgain : public testing::TestWithParam<ReachedCase> {};

// good1 (two answer files), a folder whose data folder is a link to good1's, and a hard-linked copy of good1
// with one answer file of its own.
TEST_P(CombineReachedAgain, CountsEachDataFolderAndAnswerFileOnce) {
  ScratchFolder folder;
  WriteGoodFolders(folder);
  folder.write("good1/data/b.ans", "PC\nN\n[Q1R]\n0\n1\n");
  fs::create_directory("linked");
  fs::create_directory_symlink("../good1/data", "linked/data");
  fs::create_directories("copy/data");
  for (const char* file : {"data0.txt", "a.ans", "b.ans"})
    fs::create_hard_link(fs::path("good1/data") / file, fs::path("copy/data") / file);
  folder.write("copy/data/c.ans", "PC\nN\n[Q1R]\n0\n0\n1\n");

  std::vector<const char*> arguments = GetParam().folders;
  arguments.insert(arguments.begin(), "--json");
  const ScriptRun run = Combine(arguments);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(TotalHead(run.out), GetParam().totalHead);
  // Each folder given has its own line, the total after them.
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), static_cast<long>(GetParam().folders.size() + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CombineReachedAgain,
    testing::Values(
        ReachedCase{"a linked data folder", {"good1", "linked"}, "\"folders\":[\"good1\"] \"respondents\":2"},
        ReachedCase{
            "the link first", {"linked", "good1", "good2"}, "\"folders\":[\"linked\",\"good2\"] \"respondents\":3"},
        ReachedCase{"a hard-linked copy", {"good1", "copy"}, "\"folders\":[\"good1\",\"copy\"] \"respondents\":3"},
        ReachedCase{
            "the copy first", {"copy", "good1", "linked"}, "\"folders\":[\"copy\",\"good1\"] \"respondents\":3"}),
    [](const testing::TestParamInfo<ReachedCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
