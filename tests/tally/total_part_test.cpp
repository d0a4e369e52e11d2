// What a total of several folders takes of each: a data folder and an answer file count once, whatever leads
// to them (another name, a link to the data folder, a hard link to the file in another folder).
#include "tally/total_part.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/scratch_folder.h"
#include "tally/results_file.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ScratchFolder;

// Question 1 has two choices and question 2 is free text, whose answer tells the files apart in a
// total.
constexpr std::string_view kSurvey = "Title\nDescription\n\n[R]Q1\nA1\nA2\n\n[T]Q2\n";

// A survey folder `name` with an answer file for each of `answers` (question 2's answer; "a.ans", "b.ans", ...).
void WriteFolder(const ScratchFolder& scratch, const std::string& name, const std::vector<std::string>& answers) {
  scratch.write(name + "/data/data0.txt", std::string(kSurvey));
  for (std::size_t i = 0; i < answers.size(); ++i) {
    // The file name is a single letter counted up from a, so a folder can have 26 answers at most.
    // The files differ in question 2's answer alone.
    scratch.write(name + "/data/" + std::string(1, static_cast<char>('a' + i)) + ".ans",
                  "PC\nN\n[Q1R]\n1\n0\n[Q2T]\n" + answers[i] + "\n");
  }
}

// What the total took of a folder: its respondents and question 2's answers; none when it took nothing.
struct Taken {
  // Keeps a folder that was not taken apart from one that was taken but added nobody: a copy made
  // of hard links gives {true, 0, {}}, which is not equal to kNone.
  bool taken = false;
  std::size_t respondents = 0;
  std::vector<std::string> answers;
  bool operator==(const Taken&) const = default;
};

// GoogleTest finds this by the argument's namespace and uses it to show both lists when a
// comparison fails.
void PrintTo(const Taken& taken, std::ostream* out) {
  *out << (taken.taken ? std::to_string(taken.respondents) + " respondents:" : "not taken");
  for (const std::string& answer : taken.answers) *out << " " << answer;
}

// The folders tallied one after another and taken into one total, as the script and the window do.
std::vector<Taken> TakeAll(const std::vector<std::string>& folders) {
  // Carried through the whole loop, as it is how a later folder learns what earlier ones have
  // counted. The order of the names therefore decides which folder keeps a shared file.
  tally::CountedInTotal counted;
  std::vector<Taken> taken;
  for (const std::string& name : folders) {
    const survey::SurveyFolder folder = survey::OpenStartFolder(name);
    auto rows = std::make_unique<tally::RespondentRows>();
    tally::FilesRead read;
    // Has to come before TakeIntoTotal: it returns the figures and also fills rows and read, all
    // of which the next call needs.
    tally::TallyOutcome own = tally::TallyFolder(folder, *rows, nullptr, &read);
    // The figures and rows are moved away here, so afterwards they are read through part, and only
    // if there is one.
    const std::optional<tally::TotalPart> part =
        tally::TakeIntoTotal(counted, folder, std::move(own.figures), std::move(rows), read);
    Taken shown;
    if (part) {
      // Index 1 is question 2, since kSurvey defines both questions.
      shown = {true, part->figures.respondents, part->figures.questions[1].answers.toVector()};
      // Rows and figures must leave out the same answer files, or the respondents listed would not
      // match those counted.
      EXPECT_EQ(part->rows->rowCount(), part->figures.respondents);
    }
    taken.push_back(shown);
  }
  return taken;
}

struct TotalCase {
  const char* what;
  // These functions use relative paths such as "s1/data", so they need the scratch folder to be
  // the working directory.
  std::function<void(const ScratchFolder&)> make;  // s1 (answers "x" and "y") is there already
  std::vector<std::string> folders;
  std::vector<Taken> taken;
};

// Without this GoogleTest would show a failed case's parameter as raw bytes instead of its
// sentence.
void PrintTo(const TotalCase& total, std::ostream* out) { *out << total.what; }

class TotalPart : public testing::TestWithParam<TotalCase> {};

TEST_P(TotalPart, CountsEachDataFolderAndAnswerFileOnce) {
  ScratchFolder scratch;
  WriteFolder(scratch, "s1", {"x", "y"});
  // Runs once s1 is written, because cases copy its files or link to them.
  GetParam().make(scratch);
  EXPECT_EQ(TakeAll(GetParam().folders), GetParam().taken);
}

// What s1 gives when nothing of it was counted before: two respondents with the answers x and y.
const Taken kWhole{true, 2, {"x", "y"}};
const Taken kNone{};

INSTANTIATE_TEST_SUITE_P(
    Cases, TotalPart,
    testing::Values(TotalCase{"another folder of its own counts whole",
                              [](const ScratchFolder& s) { WriteFolder(s, "s2", {"z"}); },
                              {"s1", "s2"},
                              {kWhole, {true, 1, {"z"}}}},
                    TotalCase{"a copy of the answer files counts again: they are other files",
                              [](const ScratchFolder&) { fs::copy("s1", "s2", fs::copy_options::recursive); },
                              {"s1", "s2"},
                              {kWhole, kWhole}},
                    TotalCase{"the same folder by another name",
                              [](const ScratchFolder&) {},
                              {"s1", "./s1/", "s1/data"},
                              {kWhole, kNone, kNone}},
                    TotalCase{"a folder whose data folder is a link to the first one's",
                              [](const ScratchFolder&) {
                                fs::create_directory("x");
                                // A relative link target is resolved from the folder holding the
                                // link, so from x it leads to the s1/data beside it.
                                fs::create_directory_symlink("../s1/data", "x/data");
                              },
                              {"s1", "x"},
                              {kWhole, kNone}},
                    TotalCase{"the link first: the folder it leads to is the one left out",
                              [](const ScratchFolder&) {
                                fs::create_directory("x");
                                fs::create_directory_symlink("../s1/data", "x/data");
                              },
                              {"x", "s1"},
                              {kWhole, kNone}},
                    TotalCase{"a hard-linked copy: every answer file is one counted",
                              [](const ScratchFolder& s) {
                                // With no answers only the survey definition is written, which
                                // leaves the two links as the folder's only answer files.
                                WriteFolder(s, "s2", {});
                                for (const char* file : {"a.ans", "b.ans"})
                                  fs::create_hard_link(fs::path("s1/data") / file, fs::path("s2/data") / file);
                              },
                              {"s1", "s2"},
                              {kWhole, {true, 0, {}}}},
                    TotalCase{"some answer files hard links, others its own: only its own count",
                              [](const ScratchFolder& s) {
                                WriteFolder(s, "s2", {"p", "q", "r"});
                                // The name must be free, as create_hard_link fails on an existing
                                // one. This drops q, so p and r are the answers left to count.
                                fs::remove("s2/data/b.ans");
                                fs::create_hard_link("s1/data/b.ans", "s2/data/b.ans");
                              },
                              {"s1", "s2"},
                              {kWhole, {true, 2, {"p", "r"}}}},
                    TotalCase{"hard links across three folders count at their first",
                              [](const ScratchFolder& s) {
                                WriteFolder(s, "s2", {"p"});
                                WriteFolder(s, "s3", {});
                                fs::create_hard_link("s2/data/a.ans", "s3/data/a.ans");
                                // Linked under another name than in s1, so a match by file name
                                // would miss it. Of the three files in s3 only c.ans is new, which
                                // leaves the answer w.
                                fs::create_hard_link("s1/data/a.ans", "s3/data/b.ans");
                                s.write("s3/data/c.ans", "PC\nN\n[Q1R]\n1\n0\n[Q2T]\nw\n");
                              },
                              {"s1", "s2", "s3"},
                              {kWhole, {true, 1, {"p"}}, {true, 1, {"w"}}}}),
    [](const testing::TestParamInfo<TotalCase>& info) { return "case" + std::to_string(info.index); });

// A folder's own tally is not changed by what the total leaves out: its results file holds every answer file.
TEST(TotalPartOwnTally, TheResultsFileOfAHardLinkedCopyHoldsAllItsAnswerFiles) {
  ScratchFolder scratch;
  WriteFolder(scratch, "s1", {"x", "y"});
  WriteFolder(scratch, "s2", {});
  for (const char* file : {"a.ans", "b.ans"})
    fs::create_hard_link(fs::path("s1/data") / file, fs::path("s2/data") / file);
  // Run for the results files it leaves in both folders; the total it returns is not needed.
  TakeAll({"s1", "s2"});
  const std::string results(tally::kResultsFileName);
  // In the total s2 adds no respondent, but its own file must still list x and y and so equal that
  // of s1.
  EXPECT_EQ(scratch.read("s2/" + results), scratch.read("s1/" + results));
}

}  // namespace
