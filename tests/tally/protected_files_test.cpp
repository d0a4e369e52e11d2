// The files an output must never be written over: a folder's answer files, its definition and its results
// file, and the command's other outputs, by whatever name, link or hard link the output reaches them, and
// where they are not there yet by the name the tally would find them under.
#include "tally/protected_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/scratch_folder.h"
#include "survey/survey_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ScratchFolder;
using Kind = tally::ProtectedFiles::Kind;

struct Expected {
  Kind kind;
  std::size_t index;
};

std::optional<Expected> Clash(tally::ProtectedFiles& files, const std::string& path) {
  const auto clash = files.take(path);
  if (!clash) return std::nullopt;
  return Expected{clash->kind, clash->index};
}

std::string Describe(const std::optional<Expected>& clash) {
  if (!clash) return "none";
  static const char* const kKinds[] = {"answer file", "definition", "results file", "output"};
  return std::string(kKinds[static_cast<int>(clash->kind)]) + " " + std::to_string(clash->index);
}

// Two surveys: S with two answer files (one in upper case), a hidden one and another file beside them; T
// whose definition is a link to a file kept elsewhere. Links and a hard link lead to S's files from `out`.
struct TwoSurveys {
  ScratchFolder scratch;
  TwoSurveys() {
    scratch.write("S/data/data0.txt", "definition");
    scratch.write("S/data/PC-3A-01.ans", "answer");
    scratch.write("S/data/b.ANS", "answer");
    scratch.write("S/data/.hidden.ans", "not listed");
    scratch.write("S/data/notes.txt", "notes");
    scratch.write("S/集計結果.csv", "results");
    scratch.write("T/data/x.ans", "answer");
    scratch.write("T/集計結果.csv", "results");
    scratch.write("shared/definition.txt", "definition");
    fs::create_symlink("../../shared/definition.txt", scratch.path() / "T/data/data0.txt");
    fs::create_directory(scratch.path() / "out");
    fs::create_symlink("../S/data/PC-3A-01.ans", scratch.path() / "out/linked.pdf");
    fs::create_symlink("../S/data/new.ans", scratch.path() / "out/dangling.pdf");
    fs::create_hard_link(scratch.path() / "S/data/PC-3A-01.ans", scratch.path() / "out/hard.pdf");
    fs::create_symlink("S/data", scratch.path() / "D");
  }
  tally::ProtectedFiles protectedFiles(const std::vector<std::string>& folders) const {
    tally::ProtectedFiles files;
    for (const std::string& folder : folders) files.addFolder(survey::OpenStartFolder(folder));
    return files;
  }
};

TEST(ProtectedFiles, AnOutputIsRefusedOverWhatTheTallyReadsOrWritesByAnyPath) {
  TwoSurveys surveys;
  const std::string absolute = (surveys.scratch.path() / "S/data/PC-3A-01.ans").string();
  struct Case {
    std::string path;
    std::optional<Expected> clash;
  };
  const Case cases[] = {
      {"S/data/PC-3A-01.ans", Expected{Kind::AnswerFile, 0}},
      {absolute, Expected{Kind::AnswerFile, 0}},
      {"./S/../S/data/../data/PC-3A-01.ans", Expected{Kind::AnswerFile, 0}},
      {"S/data/b.ANS", Expected{Kind::AnswerFile, 0}},
      {"D/PC-3A-01.ans", Expected{Kind::AnswerFile, 0}},  // through a link to the data folder
      {"out/linked.pdf", Expected{Kind::AnswerFile, 0}},
      {"out/hard.pdf", Expected{Kind::AnswerFile, 0}},
      // Not there yet: the next tally would count it.
      {"S/data/new.ans", Expected{Kind::AnswerFile, 0}},
      {"S/data/NEW.Ans", Expected{Kind::AnswerFile, 0}},
      {"out/dangling.pdf", Expected{Kind::AnswerFile, 0}},
      {"S/data/data0.txt", Expected{Kind::Definition, 0}},
      {"D/DATA0.TXT", Expected{Kind::Definition, 0}},
      {"S/集計結果.csv", Expected{Kind::ResultsFile, 0}},
      {"S/../S/./集計結果.csv", Expected{Kind::ResultsFile, 0}},
      {"T/data/x.ans", Expected{Kind::AnswerFile, 1}},
      {"T/data/data0.txt", Expected{Kind::Definition, 1}},
      {"shared/definition.txt", Expected{Kind::Definition, 1}},  // the end of T's definition's link
      {"T/集計結果.csv", Expected{Kind::ResultsFile, 1}},
      // What the tally neither reads nor writes.
      {"S/data/.hidden.ans", std::nullopt},
      {"S/data/notes.txt", std::nullopt},
      {"S/data/report.pdf", std::nullopt},
      {"S/集計表.xlsx", std::nullopt},
      {"S/集計結果.csv.pdf", std::nullopt},
      {"shared/other.ans", std::nullopt},
      {"/dev/null", std::nullopt},
      {"/dev/stdout", std::nullopt},
      // Writing them fails and tells so.
      {"S/data", std::nullopt},
      {"missing/x.pdf", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    tally::ProtectedFiles files = surveys.protectedFiles({"S", "T"});
    EXPECT_EQ(Describe(Clash(files, c.path)), Describe(c.clash));
  }
}

TEST(ProtectedFiles, AFolderIsKnownWhateverItIsNamedBy) {
  TwoSurveys surveys;
  const std::vector<std::string> spellings{"S", "S/", "./T/../S", "S/data", (surveys.scratch.path() / "S").string()};
  for (const std::string& folder : spellings) {
    SCOPED_TRACE(folder);
    tally::ProtectedFiles files = surveys.protectedFiles({folder});
    EXPECT_EQ(Describe(Clash(files, "S/data/PC-3A-01.ans")), Describe(Expected{Kind::AnswerFile, 0}));
    EXPECT_EQ(Describe(Clash(files, "S/data/data0.txt")), Describe(Expected{Kind::Definition, 0}));
    EXPECT_EQ(Describe(Clash(files, "S/集計結果.csv")), Describe(Expected{Kind::ResultsFile, 0}));
    EXPECT_EQ(Describe(Clash(files, "T/data/x.ans")), "none");
  }
}

TEST(ProtectedFiles, TwoOutputsOfOneCommandNeverShareAFile) {
  TwoSurveys surveys;
  surveys.scratch.write("out/old.pdf", "old");
  fs::create_hard_link(surveys.scratch.path() / "out/old.pdf", surveys.scratch.path() / "out/old-too.xlsx");
  fs::create_symlink("old.pdf", surveys.scratch.path() / "out/old-link.xlsx");
  struct Case {
    std::string first;
    std::string second;
    std::optional<Expected> clash;
  };
  const Case cases[] = {
      {"out/r.pdf", "out/r.pdf", Expected{Kind::Output, 0}},
      {"out/r.pdf", "./out/../out/r.pdf", Expected{Kind::Output, 0}},
      {"out/old.pdf", "out/old.pdf", Expected{Kind::Output, 0}},
      {"out/old.pdf", "out/old-too.xlsx", Expected{Kind::Output, 0}},
      {"out/old-link.xlsx", "out/old.pdf", Expected{Kind::Output, 0}},
      {"out/r.pdf", "out/r.xlsx", std::nullopt},
      {"out/r.pdf", "out/R.pdf", std::nullopt},  // two files on this disk
      {"/dev/null", "/dev/null", std::nullopt},
      {"/dev/stdout", "/dev/stdout", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first + " then " + c.second);
    tally::ProtectedFiles files = surveys.protectedFiles({"S"});
    EXPECT_EQ(Describe(Clash(files, c.first)), "none");
    EXPECT_EQ(Describe(Clash(files, c.second)), Describe(c.clash));
  }
  // An output refused is not taken: the next one is compared with the outputs written only.
  tally::ProtectedFiles files = surveys.protectedFiles({"S"});
  EXPECT_EQ(Describe(Clash(files, "S/data/a.ans")), Describe(Expected{Kind::AnswerFile, 0}));
  EXPECT_EQ(Describe(Clash(files, "out/r.pdf")), "none");
  EXPECT_EQ(Describe(Clash(files, "out/r.pdf")), Describe(Expected{Kind::Output, 1}));
}

TEST(ProtectedFiles, AFolderWithoutItsDataFolderKeepsItsResultsFile) {
  ScratchFolder scratch;
  scratch.write("E/集計結果.csv", "results");
  tally::ProtectedFiles files;
  files.addFolder(survey::OpenStartFolder("E"));
  EXPECT_EQ(Describe(Clash(files, "E/集計結果.csv")), Describe(Expected{Kind::ResultsFile, 0}));
  EXPECT_EQ(Describe(Clash(files, "E/data.ans")), "none");
}

}  // namespace
