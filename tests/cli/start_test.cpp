// The program's way in: the command line answered on the terminal, the start folder settled from the
// terminal and from the desktop, then the real window created there. Where the program goes on, a tally
// shows which folder it works in: it reads that folder's survey and writes 集計結果.csv there and nowhere
// else.
#include "cli/start.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/start_folder.h"
#include "support/deep_folder.h"
#include "support/file_bytes.h"
#include "support/form_fixture.h"
#include "support/permissions.h"
#include "support/sjis.h"
#include "tally/results_file.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FormFixture;

// Every data folder holds a survey titled with its path from the root, so the title tells which one was read.
std::string Survey(const std::string& title) { return title + "\r\nabout\r\n\r\n[R]Q\r\nyes\r\nno\r\n"; }
constexpr std::string_view kAnswer = "PC-01\r\nName\r\n[Q1R]\r\n1\r\n0\r\n[END]\r\n";

// Survey folders: here/ (where the terminal is), survey/, nested/data/ (a survey folder that is itself named
// data), upper/Data/ (a data folder in another letter case), both/data/ with both/DATA/ beside it, win/DATA/
// holding DATA0.TXT (as a Windows copy names them). Folders without a survey: empty/, clash/ (Data/ and
// DATA/, neither of them data/), plain.txt (a file) and locked/ (mode 000).
struct Folders {
  FormFixture fixture;
  fs::path root = fixture.folder.path();

  Folders() {
    for (const std::string data : {"here/data", "survey/data", "nested/data/data", "upper/Data", "both/data",
                                   "both/DATA", "clash/Data", "clash/DATA"}) {
      fixture.folder.write(data + "/data0.txt", Survey(data));
      fixture.folder.write(data + "/a.ans", kAnswer);
    }
    fixture.folder.write("win/DATA/DATA0.TXT", Survey("win/DATA"));
    fixture.folder.write("win/DATA/A.ANS", kAnswer);
    fixture.folder.write("plain.txt", "text");
    fs::create_directory(root / "empty");
    fs::create_directory(root / "locked");
    fs::permissions(root / "locked", fs::perms::none);
    fs::current_path(root / "here");
  }

  // Creates the window on the folder the start settled (none: the working directory) and presses
  // "アンケート集計".
  std::string startAndTally(std::optional<survey::SurveyFolder> folder) {
    fixture.program.start(std::move(folder));
    window::TForm1& form = *fixture.form;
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

cli::Start StartFromTerminal(std::vector<const char*> arguments, std::string& out, std::string& err) {
  std::ostringstream outStream;
  std::ostringstream errStream;
  cli::Start start =
      cli::StartFromTerminal(cli::ParseCommandLine(arguments), cli::Language::English, outStream, errStream);
  out = outStream.str();
  err = errStream.str();
  return start;
}

struct TerminalCase {
  const char* what;
  std::vector<const char*> arguments;  // "@" is replaced by the root folder
  std::optional<int> exitCode;         // nothing: the window opens
  std::string startFolder;             // where the program then works, relative to the root
  std::string out;                     // the beginning of standard output
  std::string err;                     // standard error, "@" replaced by the root folder
  std::string survey = "";             // the data folder whose survey shows; "": the start folder's data/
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
      {"a data folder in another letter case, found from its parent",
       {"../upper"},
       std::nullopt,
       "upper",
       "",
       "",
       "upper/Data"},
      {"a data folder in another letter case, named itself",
       {"../upper/Data"},
       std::nullopt,
       "upper",
       "",
       "",
       "upper/Data"},
      {"data/ is taken before its twin DATA/", {"@/both"}, std::nullopt, "both", "", "", "both/data"},
      {"DATA/ named itself, never its twin data/", {"../both/DATA"}, std::nullopt, "both", "", "", "both/DATA"},
      {"DATA/ holding DATA0.TXT, as copied from Windows", {"../win"}, std::nullopt, "win", "", "", "win/DATA"},
      {"a folder without a survey",
       {"@/empty"},
       2,
       "",
       "",
       "torivo3-syuukei: '@/empty' holds no survey: data/data0.txt: No such file or directory\n"},
      {"a folder with two data folders that differ only in letter case",
       {"../clash"},
       2,
       "",
       "",
       "torivo3-syuukei: '../clash' holds no survey: data/data0.txt: several names that differ only in letter "
       "case: DATA, Data\n"},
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
    cli::Start start = StartFromTerminal(pointers, out, err);
    EXPECT_EQ(start.exitCode, test.exitCode);
    EXPECT_EQ(out.substr(0, test.out.size()), test.out);
    EXPECT_EQ(out.empty(), test.out.empty());
    EXPECT_EQ(err, expectedErr);
    if (start.exitCode) {
      EXPECT_EQ(fs::current_path(), folders.root / "here") << "a program that ends left its folder";
      continue;
    }
    const std::string title = folders.startAndTally(std::move(start.folder));
    EXPECT_EQ(title, test.survey.empty() ? test.startFolder + "/data" : test.survey);
    EXPECT_EQ(folders.resultsFolders(), std::vector<std::string>{test.startFolder});
  }
}

// Under a Japanese locale every message is Japanese, the reasons worded as the error box words them; the
// folder as the user sees its name.
TEST(TerminalStart, AJapaneseLocaleTellsEachFailureInJapanese) {
  Folders folders;
  folders.fixture.folder.write(testing_support::Sjis("回答①") + "/keep.txt", "");
  const std::string hint = "詳しくは 'torivo3-syuukei --help' を実行して下さい。\n";
  const struct {
    std::vector<const char*> arguments;
    std::string err;
  } cases[] = {
      {{"--verbose"}, "torivo3-syuukei: 認識できないオプション '--verbose' です\n" + hint},
      {{"--json"}, "torivo3-syuukei: オプション '--json' には --tally が必要です\n" + hint},
      {{"a", "b"}, "torivo3-syuukei: 余分なオペランド 'b' があります: 指定できるフォルダーは一つだけです\n" + hint},
      {{"../missing"}, "torivo3-syuukei: フォルダー '../missing' を開けません: ファイルが見つかりません.\n"},
      {{"../empty"},
       "torivo3-syuukei: フォルダー '../empty' にはアンケートがありません: data/data0.txt: "
       "ファイルが見つかりません.\n"},
      {{"../clash"},
       "torivo3-syuukei: フォルダー '../clash' にはアンケートがありません: data/data0.txt: "
       "大文字と小文字だけが違う名前が複数あり、どれのことか決められません：DATA、Data.\n"},
      {{"../回答①"},
       "torivo3-syuukei: フォルダー '../回答①' にはアンケートがありません: data/data0.txt: "
       "ファイルが見つかりません.\n"},
  };
  const std::string cp932Folder = "../" + testing_support::Sjis("回答①");
  for (const auto& test : cases) {
    std::vector<const char*> arguments = test.arguments;
    // The last case names the folder by its CP932 bytes; the message shows the characters.
    if (std::string_view(arguments.front()) == "../回答①") arguments = {cp932Folder.c_str()};
    SCOPED_TRACE(arguments.front());
    std::ostringstream out, err;
    const cli::Start start = cli::StartFromTerminal(cli::ParseCommandLine(arguments, cli::Language::Japanese),
                                                    cli::Language::Japanese, out, err);
    EXPECT_EQ(start.exitCode, std::optional<int>(2));
    EXPECT_EQ(err.str(), test.err);
  }
}

TEST(TerminalStart, LeavesTheFolderOfADesktopStartToTheDesktop) {
  Folders folders;
  std::string out, err;
  const cli::Start start = StartFromTerminal({"--desktop", "../missing"}, out, err);
  EXPECT_FALSE(start.exitCode || start.folder);
  EXPECT_EQ(out + err, "");
  EXPECT_EQ(fs::current_path(), folders.root / "here");
}

TEST(StartFolder, ADataFolderInAnyLetterCaseMeansItsParent) {
  testing_support::ScratchFolder scratch;
  for (const char* data : {"Data", "DATA", "dAtA"}) {
    SCOPED_TRACE(data);
    fs::create_directories(scratch.path() / data);
    fs::create_directories(scratch.path() / "data");  // a twin beside it is never taken for it
    const survey::SurveyFolder named = cli::OpenStartFolder((scratch.path() / data).string());
    EXPECT_EQ(named.start().path(), scratch.path().string());
    EXPECT_EQ(named.openData()->path(), (scratch.path() / data).string());
    // A folder of that name inside makes it a survey folder of its own.
    fs::create_directories(scratch.path() / data / data);
    const survey::SurveyFolder survey = cli::OpenStartFolder((scratch.path() / data).string());
    EXPECT_EQ(survey.start().path(), (scratch.path() / data).string());
    EXPECT_EQ(survey.openData()->path(), (scratch.path() / data / data).string());
    fs::remove_all(scratch.path() / data);
  }
}

// The chooser answers from a script, one folder after another (then Cancel); every box is recorded.
struct ScriptedFolderDialogs : toolkit::FolderDialogs {
  std::vector<std::string> picks;
  int chooserOpened = 0;
  std::vector<std::pair<std::string, int>> errors;
  std::vector<std::string> noSurvey;  // "folder|file|reason"

  std::optional<std::string> chooseFolder() override {
    if (static_cast<std::size_t>(chooserOpened) >= picks.size()) {
      ++chooserOpened;
      return std::nullopt;
    }
    return picks[static_cast<std::size_t>(chooserOpened++)];
  }
  void showFolderError(const std::string& folder, int error) override { errors.emplace_back(folder, error); }
  void showNoSurvey(const std::string& folder, const std::string& file, const std::string& reason) override {
    noSurvey.push_back(folder + "|" + file + "|" + reason);
  }
};

cli::Start StartFromDesktop(std::vector<const char*> arguments, toolkit::FolderDialogs& dialogs) {
  arguments.insert(arguments.begin(), "--desktop");
  return cli::StartFromDesktop(cli::ParseCommandLine(arguments), dialogs);
}

TEST(DesktopStart, WithoutAFolderTheUserPicksOneInTheChooser) {
  for (const char* picked : {"survey", "survey/data"}) {
    SCOPED_TRACE(picked);
    Folders folders;
    ScriptedFolderDialogs dialogs;
    dialogs.picks = {(folders.root / picked).string()};
    cli::Start start = StartFromDesktop({}, dialogs);
    EXPECT_FALSE(start.exitCode);
    EXPECT_EQ(dialogs.chooserOpened, 1);
    EXPECT_EQ(folders.startAndTally(std::move(start.folder)), "survey/data");
    EXPECT_EQ(folders.resultsFolders(), std::vector<std::string>{"survey"});
  }
}

TEST(DesktopStart, CancelInTheChooserEndsTheProgram) {
  Folders folders;
  ScriptedFolderDialogs dialogs;
  EXPECT_EQ(StartFromDesktop({}, dialogs).exitCode, 0);
  EXPECT_EQ(dialogs.chooserOpened, 1);
  EXPECT_TRUE(dialogs.errors.empty());
  EXPECT_EQ(fs::current_path(), folders.root / "here");
}

TEST(DesktopStart, AFolderFromTheFileManagerSkipsTheChooser) {
  Folders folders;
  ScriptedFolderDialogs dialogs;
  const std::string data = (folders.root / "survey" / "data").string();
  cli::Start start = StartFromDesktop({data.c_str()}, dialogs);
  EXPECT_FALSE(start.exitCode);
  EXPECT_EQ(dialogs.chooserOpened, 0);
  EXPECT_EQ(folders.startAndTally(std::move(start.folder)), "survey/data");
  EXPECT_EQ(folders.resultsFolders(), std::vector<std::string>{"survey"});
}

// A folder without a survey, from the file manager or the chooser, is named in a box, and the chooser opens
// again: the user picks another folder, or Cancel ends the program.
TEST(DesktopStart, AFolderWithoutASurveyIsNamedAndTheChooserOpensAgain) {
  Folders folders;
  const std::string empty = (folders.root / "empty").string();
  const std::string clash = (folders.root / "clash").string();
  {
    ScriptedFolderDialogs dialogs;
    dialogs.picks = {clash, (folders.root / "survey").string()};
    cli::Start start = StartFromDesktop({empty.c_str()}, dialogs);
    EXPECT_FALSE(start.exitCode);
    EXPECT_EQ(dialogs.chooserOpened, 2);
    EXPECT_EQ(dialogs.noSurvey,
              (std::vector<std::string>{
                  empty + "|data/data0.txt|" + std::strerror(ENOENT),
                  clash + "|data/data0.txt|several names that differ only in letter case: DATA, Data"}));
    EXPECT_EQ(folders.startAndTally(std::move(start.folder)), "survey/data");
  }
  ScriptedFolderDialogs dialogs;
  EXPECT_EQ(StartFromDesktop({empty.c_str()}, dialogs).exitCode, 0);
  EXPECT_EQ(dialogs.noSurvey.size(), 1u);
  EXPECT_EQ(dialogs.chooserOpened, 1);
  EXPECT_TRUE(dialogs.errors.empty());
}

TEST(DesktopStart, AFolderThatCannotBeOpenedIsReportedInABox) {
  Folders folders;
  testing_support::ObeyPermissions obey;
  ASSERT_TRUE(obey.active());
  for (const auto& [folder, error] : std::vector<std::pair<std::string, int>>{
           {(folders.root / "locked").string(), EACCES}, {"../plain.txt", ENOTDIR}}) {
    ScriptedFolderDialogs dialogs;
    EXPECT_EQ(StartFromDesktop({folder.c_str()}, dialogs).exitCode, 2);
    EXPECT_EQ(dialogs.errors, (std::vector<std::pair<std::string, int>>{{folder, error}}));
    EXPECT_EQ(fs::current_path(), folders.root / "here");
  }
  // A folder picked in the chooser that is gone by the time it is entered.
  ScriptedFolderDialogs dialogs;
  dialogs.picks = {(folders.root / "gone").string()};
  EXPECT_EQ(StartFromDesktop({}, dialogs).exitCode, 2);
  EXPECT_EQ(dialogs.errors, (std::vector<std::pair<std::string, int>>{{dialogs.picks[0], ENOENT}}));
}

// A start folder nested deeper than the longest path the system takes whole (4,096 bytes) works as the
// working directory and named as ".": it is held open, never rebuilt as a path.
TEST(DeepStart, AStartFolderOfAnyDepthTalliesThere) {
  for (const bool named : {false, true}) {
    SCOPED_TRACE(named ? "named as '.'" : "the working directory");
    Folders folders;
    const testing_support::DeepFolder deep(5000);
    testing_support::WriteBytes("data/data0.txt", Survey("deep/data"));
    testing_support::WriteBytes("data/a.ans", kAnswer);
    std::string out, err;
    cli::Start start = StartFromTerminal(named ? std::vector<const char*>{"."} : std::vector<const char*>{}, out, err);
    EXPECT_FALSE(start.exitCode);
    EXPECT_EQ(err, "");
    EXPECT_EQ(folders.startAndTally(std::move(start.folder)), "deep/data");
    EXPECT_EQ(testing_support::ReadBytes(std::string(tally::kResultsFileName)).substr(0, 4), "\x8e\xbf\x96\xe2");
  }
}

}  // namespace
