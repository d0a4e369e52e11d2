// The program's way in: the command line answered on the terminal, the start folder settled from the
// terminal and from the desktop, then the real window created there. Where the program goes on, a tally
// shows which folder it works in: it reads that folder's survey and writes 集計結果.csv there and nowhere
// else.
#include "program/start.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "program/start_folder.h"
#include "support/form_fixture.h"
#include "support/permissions.h"
#include "tally/results_file.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FormFixture;

// Every folder holds a survey titled with the folder's name, so the title tells which one was read.
std::string Survey(const std::string& title) { return title + "\r\nabout\r\n\r\n[R]Q\r\nyes\r\nno\r\n"; }
constexpr std::string_view kAnswer = "PC-01\r\nName\r\n[Q1R]\r\n1\r\n0\r\n[END]\r\n";

// here/ (where the terminal is), survey/, nested/data/ (a survey folder that is itself named data),
// plain.txt (a file) and locked/ (mode 000).
struct Folders {
  FormFixture fixture;
  fs::path root = fixture.folder.path();

  Folders() {
    for (const std::string survey : {"here", "survey", "nested/data"}) {
      fixture.folder.write(survey + "/data/data0.txt",
                           Survey(fs::path(survey).filename().string() == "data" ? "nested" : survey));
      fixture.folder.write(survey + "/data/a.ans", kAnswer);
    }
    fixture.folder.write("plain.txt", "text");
    fs::create_directory(root / "locked");
    fs::permissions(root / "locked", fs::perms::none);
    fs::current_path(root / "here");
  }

  // Creates the window in the working directory and presses "アンケート集計".
  std::string startAndTally() {
    window::TForm1& form = fixture.startWithoutDefinition();
    EXPECT_TRUE(fixture.dialogs.errors.empty());
    form.Button1->click();
    EXPECT_TRUE(fixture.dialogs.errors.empty());
    return form.Label1->text();
  }

  // The folders, relative to the root, that hold a results file.
  std::vector<std::string> resultsFolders() const {
    std::vector<std::string> found;
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied)) {
      if (entry.path().filename() == tally::kResultsFileName) {
        found.push_back(entry.path().parent_path().lexically_relative(root).string());
      }
    }
    return found;
  }
};

std::optional<int> StartFromTerminal(std::vector<const char*> arguments, std::string& out, std::string& err) {
  std::ostringstream outStream;
  std::ostringstream errStream;
  const auto exitCode = program::StartFromTerminal(program::ParseCommandLine(arguments), outStream, errStream);
  out = outStream.str();
  err = errStream.str();
  return exitCode;
}

struct TerminalCase {
  const char* what;
  std::vector<const char*> arguments;  // "@" is replaced by the root folder
  std::optional<int> exitCode;         // nothing: the window opens
  std::string startFolder;             // where the program then works, relative to the root
  std::string out;                     // the beginning of standard output
  std::string err;                     // a part of standard error ("" when nothing is written)
};

TEST(TerminalStart, EachCommandLineEndsOrStartsInItsFolder) {
  const std::string hint = "Try 'torivo3-syuukei --help' for more information.\n";
  const std::vector<TerminalCase> cases = {
      {"no argument: the current folder, as ever", {}, std::nullopt, "here", "", ""},
      {"a survey folder, by full path", {"@/survey"}, std::nullopt, "survey", "", ""},
      {"its data folder, with a trailing slash", {"../survey/data/"}, std::nullopt, "survey", "", ""},
      {"a data folder entered by '.'", {"../survey/data/."}, std::nullopt, "survey", "", ""},
      {"a survey folder named data holds data/", {"@/nested/data"}, std::nullopt, "nested/data", "", ""},
      {"a folder named like an option, after --", {"--", "../survey"}, std::nullopt, "survey", "", ""},
      {"a missing folder",
       {"@/missing"},
       2,
       "",
       "",
       "torivo3-syuukei: cannot open folder '@/missing': No such file or directory\n"},
      {"a file instead of a folder",
       {"../plain.txt"},
       2,
       "",
       "",
       "torivo3-syuukei: cannot open folder '../plain.txt': Not a directory\n"},
      {"an unreadable folder",
       {"@/locked"},
       2,
       "",
       "",
       "torivo3-syuukei: cannot open folder '@/locked': Permission denied\n"},
      {"an unknown option", {"--verbose"}, 2, "", "", "torivo3-syuukei: unrecognized option '--verbose'\n" + hint},
      {"an unknown short option, before a folder",
       {"-x", "../survey"},
       2,
       "",
       "",
       "torivo3-syuukei: unrecognized option '-x'\n" + hint},
      {"two folders",
       {"../survey", "."},
       2,
       "",
       "",
       "torivo3-syuukei: extra operand '.': only one folder can be given\n" + hint},
      {"--help", {"--help"}, 0, "", "Usage: torivo3-syuukei [OPTION]... [FOLDER]\n", ""},
      {"-h, after a folder", {"../survey", "-h"}, 0, "", "Usage: torivo3-syuukei [OPTION]... [FOLDER]\n", ""},
      {"--version", {"--version"}, 0, "", "torivo3-syuukei " TORIVO_TEST_VERSION "\n", ""},
  };
  for (const TerminalCase& test : cases) {
    SCOPED_TRACE(test.what);
    Folders folders;
    testing_support::ObeyPermissions obey;
    ASSERT_TRUE(obey.active());
    const std::string root = folders.root.string();
    std::vector<std::string> arguments;
    for (const char* argument : test.arguments) {
      arguments.push_back(argument[0] == '@' ? root + (argument + 1) : argument);
    }
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
    std::string expectedErr = test.err;
    if (const auto at = expectedErr.find('@'); at != std::string::npos) expectedErr.replace(at, 1, root);

    std::string out, err;
    const std::optional<int> exitCode = StartFromTerminal(pointers, out, err);
    EXPECT_EQ(exitCode, test.exitCode);
    EXPECT_EQ(out.substr(0, test.out.size()), test.out);
    EXPECT_EQ(out.empty(), test.out.empty());
    EXPECT_EQ(err, expectedErr);
    if (exitCode) {
      EXPECT_EQ(fs::current_path(), folders.root / "here") << "a program that ends left its folder";
      continue;
    }
    const std::string title = folders.startAndTally();
    EXPECT_EQ(title, fs::path(test.startFolder).filename() == "data" ? "nested" : test.startFolder);
    EXPECT_EQ(folders.resultsFolders(), std::vector<std::string>{test.startFolder});
  }
}

TEST(TerminalStart, HelpNamesEveryOptionAndTheFolder) {
  const std::string usage = program::UsageText();
  for (const char* option : {"--desktop", "-h, --help", "--version", "FOLDER"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

TEST(TerminalStart, LeavesTheFolderOfADesktopStartToTheDesktop) {
  Folders folders;
  std::string out, err;
  EXPECT_EQ(StartFromTerminal({"--desktop", "../missing"}, out, err), std::nullopt);
  EXPECT_EQ(out + err, "");
  EXPECT_EQ(fs::current_path(), folders.root / "here");
}

TEST(StartFolder, ADataFolderInAnyLetterCaseMeansItsParent) {
  testing_support::ScratchFolder scratch;
  for (const char* data : {"Data", "DATA", "dAtA"}) {
    fs::create_directories(scratch.path() / data / data);
    EXPECT_EQ(program::EnterStartFolder((scratch.path() / data).string()), 0);
    EXPECT_EQ(fs::current_path(), scratch.path()) << data;
    // A folder of that name inside is not a data folder: the folder names a survey of its own.
    EXPECT_EQ(program::EnterStartFolder((scratch.path() / data / data).string()), 0);
    EXPECT_EQ(fs::current_path(), scratch.path() / data) << data;
  }
}

// The chooser answers from a script; every box is recorded.
struct ScriptedFolderDialogs : toolkit::FolderDialogs {
  std::optional<std::string> picked;
  int chooserOpened = 0;
  std::vector<std::pair<std::string, int>> errors;

  std::optional<std::string> chooseFolder() override {
    ++chooserOpened;
    return picked;
  }
  void showFolderError(const std::string& folder, int error) override { errors.emplace_back(folder, error); }
};

std::optional<int> StartFromDesktop(std::vector<const char*> arguments, toolkit::FolderDialogs& dialogs) {
  arguments.insert(arguments.begin(), "--desktop");
  return program::StartFromDesktop(program::ParseCommandLine(arguments), dialogs);
}

TEST(DesktopStart, WithoutAFolderTheUserPicksOneInTheChooser) {
  for (const char* picked : {"survey", "survey/data"}) {
    SCOPED_TRACE(picked);
    Folders folders;
    ScriptedFolderDialogs dialogs;
    dialogs.picked = (folders.root / picked).string();
    EXPECT_EQ(StartFromDesktop({}, dialogs), std::nullopt);
    EXPECT_EQ(dialogs.chooserOpened, 1);
    EXPECT_EQ(folders.startAndTally(), "survey");
    EXPECT_EQ(folders.resultsFolders(), std::vector<std::string>{"survey"});
  }
}

TEST(DesktopStart, CancelInTheChooserEndsTheProgram) {
  Folders folders;
  ScriptedFolderDialogs dialogs;
  EXPECT_EQ(StartFromDesktop({}, dialogs), 0);
  EXPECT_EQ(dialogs.chooserOpened, 1);
  EXPECT_TRUE(dialogs.errors.empty());
  EXPECT_EQ(fs::current_path(), folders.root / "here");
}

TEST(DesktopStart, AFolderFromTheFileManagerSkipsTheChooser) {
  Folders folders;
  ScriptedFolderDialogs dialogs;
  const std::string data = (folders.root / "survey" / "data").string();
  EXPECT_EQ(StartFromDesktop({data.c_str()}, dialogs), std::nullopt);
  EXPECT_EQ(dialogs.chooserOpened, 0);
  EXPECT_EQ(folders.startAndTally(), "survey");
  EXPECT_EQ(folders.resultsFolders(), std::vector<std::string>{"survey"});
}

TEST(DesktopStart, AFolderThatCannotBeOpenedIsReportedInABox) {
  Folders folders;
  testing_support::ObeyPermissions obey;
  ASSERT_TRUE(obey.active());
  for (const auto& [folder, error] : std::vector<std::pair<std::string, int>>{
           {(folders.root / "locked").string(), EACCES}, {"../plain.txt", ENOTDIR}}) {
    ScriptedFolderDialogs dialogs;
    EXPECT_EQ(StartFromDesktop({folder.c_str()}, dialogs), 2);
    EXPECT_EQ(dialogs.errors, (std::vector<std::pair<std::string, int>>{{folder, error}}));
    EXPECT_EQ(fs::current_path(), folders.root / "here");
  }
  // A folder picked in the chooser that is gone by the time it is entered.
  ScriptedFolderDialogs dialogs;
  dialogs.picked = (folders.root / "gone").string();
  EXPECT_EQ(StartFromDesktop({}, dialogs), 2);
  EXPECT_EQ(dialogs.errors, (std::vector<std::pair<std::string, int>>{{*dialogs.picked, ENOENT}}));
}

}  // namespace
