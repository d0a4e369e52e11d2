// The command line read into what the program does: the window, the tally from a script with its options,
// or a one-line complaint.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/command_options.h"
#include "cli/display_check.h"

namespace {

using Action = cli::CommandLine::Action;

// One row of the table below, filled by position. The members after action have defaults, so a row
// stops at the last value it cares about; a row that expects a complaint has to spell out the
// folders, json and report before it.
struct Case {
  const char* what;
  std::vector<const char*> arguments;
  Action action;
  std::vector<std::string> folders = {};  // Tally's folders, or Run's one folder
  bool json = false;
  // Empty when no --report was given. The file name is held as typed, so "--json" can stand here
  // as a file.
  std::optional<std::string> report = {};
  // The loop compares this in every row, so a row that leaves it out also states that there is no
  // complaint.
  std::string wrong = "";
};

// The editor opens on its folder or the working directory, like the window.
TEST(CommandLine, EditOpensTheEditorOnItsFolder) {
  // The list starts at the first real argument; the program's own name is not part of it.
  const std::vector<const char*> withFolder = {"--edit", "new survey"};
  const cli::CommandLine line = cli::ParseCommandLine(withFolder);
  EXPECT_EQ(line.action, Action::Run);
  EXPECT_TRUE(line.edit);
  EXPECT_EQ(line.folder, "new survey");
  const std::vector<const char*> alone = {"--edit"};
  // Without a folder the optional stays empty. The parser does not put the working directory in
  // its place.
  EXPECT_FALSE(cli::ParseCommandLine(alone).folder);
  EXPECT_TRUE(cli::ParseCommandLine(alone).edit);
  EXPECT_FALSE(cli::ParseCommandLine({}).edit);
}

TEST(CommandLine, ArgumentsReadIntoTheirAction) {
  // Several rows are about precedence. {"--json", "--version"} would be a complaint for want of
  // --tally, yet it must come out as Version, so the checks on combinations may not win over
  // --help and --version. In {"--tally", "--report", "--json"} the word after --report is taken as
  // its file, so json stays false.
  const Case cases[] = {
      {"nothing: the window on the working directory", {}, Action::Run},
      {"a folder: the window on it", {"survey"}, Action::Run, {"survey"}},
      {"--tally alone: the working directory", {"--tally"}, Action::Tally},
      {"--tally with folders, in order, on either side", {"a", "--tally", "b", "c"}, Action::Tally, {"a", "b", "c"}},
      {"--json", {"--tally", "--json", "a"}, Action::Tally, {"a"}, true},
      {"--report FILE", {"--tally", "--report", "out.pdf", "a"}, Action::Tally, {"a"}, false, "out.pdf"},
      {"--report=FILE, with --json", {"--json", "--report=r.pdf", "--tally"}, Action::Tally, {}, true, "r.pdf"},
      {"--report's file may look like an option",
       {"--tally", "--report", "--json"},
       Action::Tally,
       {},
       false,
       "--json"},
      {"a folder after --", {"--tally", "--", "--json"}, Action::Tally, {"--json"}},
      {"--help decides over --tally", {"--tally", "--help"}, Action::Help},
      {"--version decides over a wrong combination", {"--json", "--version"}, Action::Version},
      {"--json without --tally", {"--json"}, Action::Wrong, {}, false, {}, "option '--json' needs --tally"},
      {"--report without --tally",
       {"--report", "r.pdf", "a"},
       Action::Wrong,
       {},
       false,
       {},
       "option '--report' needs --tally"},
      {"--report with two folders",
       {"--tally", "--report", "r.pdf", "a", "b"},
       Action::Wrong,
       {},
       false,
       {},
       "option '--report' takes the report of one folder only"},
      {"--report without a file",
       {"--tally", "--report"},
       Action::Wrong,
       {},
       false,
       {},
       "option '--report' requires a file name"},
      {"--report with an empty file name",
       {"--tally", "--report="},
       Action::Wrong,
       {},
       false,
       {},
       "option '--report' requires a file name"},
      {"an unknown option", {"--tally", "--csv"}, Action::Wrong, {}, false, {}, "unrecognized option '--csv'"},
      {"--edit with --tally",
       {"--edit", "--tally"},
       Action::Wrong,
       {},
       false,
       {},
       "option '--edit' cannot be used with --tally"},
      {"--desktop with --tally",
       {"--desktop", "--tally"},
       Action::Wrong,
       {},
       false,
       {},
       "option '--desktop' cannot be used with --tally"},
      {"two folders for the window",
       {"a", "b"},
       Action::Wrong,
       {},
       false,
       {},
       "extra operand 'b': only one folder can be given"},
  };
  // The action and the complaint are compared in every row, the other members only for the action
  // that uses them. Help and Version rows therefore say nothing about folders or options.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const cli::CommandLine line = cli::ParseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.wrong, c.wrong);
    if (c.action == Action::Tally) {
      EXPECT_EQ(line.folders, c.folders);
      EXPECT_EQ(line.json, c.json);
      EXPECT_EQ(line.report, c.report);
    } else if (c.action == Action::Run) {
      // A window row names at most one folder, and front() may not be called on an empty vector,
      // so a row without folders is turned into an empty optional first.
      EXPECT_EQ(line.folder, c.folders.empty() ? std::nullopt : std::optional<std::string>(c.folders.front()));
    }
  }
}

// --serve serves its folder on the address --listen gives; --listen without --serve, or --serve with another
// way to start, is a wrong command line.
TEST(CommandLine, ServeServesItsFolderWhereItIsToldToListen) {
  // The address is expected back exactly as typed, brackets and port 0 included, whether it
  // follows --listen as its own argument or after an equals sign. Without --listen it stays empty,
  // and the parser fills in no default.
  const struct {
    std::vector<const char*> arguments;
    std::optional<std::string> listen;
    std::optional<std::string> folder;
  } cases[] = {
      {{"--serve", "survey"}, std::nullopt, "survey"},
      {{"--serve"}, std::nullopt, std::nullopt},
      {{"--listen", "127.0.0.1:0", "--serve", "survey"}, "127.0.0.1:0", "survey"},
      {{"--serve", "--listen=[::1]:8080"}, "[::1]:8080", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    const cli::CommandLine line = cli::ParseCommandLine(c.arguments);
    EXPECT_EQ(line.wrong, "");
    EXPECT_EQ(line.action, Action::Run);
    EXPECT_TRUE(line.serve);
    EXPECT_EQ(line.listen, c.listen);
    EXPECT_EQ(line.folder, c.folder);
  }
  // Which option a complaint names is part of what is fixed here. Against --answer and --desktop
  // it is the other option that "cannot be used with --serve", but against --tally it is --serve
  // itself that is named first.
  const struct {
    std::vector<const char*> arguments;
    std::string wrong;
  } wrongs[] = {
      {{"--listen", ":8080", "survey"}, "option '--listen' needs --serve"},
      {{"--serve", "--listen"}, "option '--listen' requires an address as ADDRESS:PORT"},
      {{"--serve", "--answer", "a"}, "option '--answer' cannot be used with --serve"},
      {{"--desktop", "--serve"}, "option '--desktop' cannot be used with --serve"},
      {{"--serve", "--tally", "a"}, "option '--serve' cannot be used with --tally"},
      {{"--serve", "a", "b"}, "extra operand 'b': only one folder can be given"},
  };
  for (const auto& c : wrongs) {
    SCOPED_TRACE(c.wrong);
    EXPECT_EQ(cli::ParseCommandLine(c.arguments).wrong, c.wrong);
  }
}

// --answer opens the answering window on the folder found as the tally window's, from the desktop too; the
// window alone is told to answer.
TEST(CommandLine, AnswerAsksForTheAnsweringWindowOnItsFolder) {
  // answer and fromDesktop are separate flags: each row gives both, so setting one must not set or
  // clear the other, in either order of the options. The folder may come before or after them.
  const struct {
    std::vector<const char*> arguments;
    bool answer;
    bool fromDesktop;
    std::optional<std::string> folder;
  } cases[] = {
      {{"--answer", "survey"}, true, false, "survey"},
      {{"--desktop", "--answer"}, true, true, std::nullopt},
      {{"survey", "--answer", "--desktop"}, true, true, "survey"},
      {{"survey"}, false, false, "survey"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    const cli::CommandLine line = cli::ParseCommandLine(c.arguments);
    EXPECT_EQ(line.action, Action::Run);
    EXPECT_EQ(line.answer, c.answer);
    EXPECT_EQ(line.fromDesktop, c.fromDesktop);
    EXPECT_EQ(line.folder, c.folder);
  }
  // A complaint about --tally takes the same form as for --edit and --desktop, and the limit of
  // one folder holds for the answering window as for the tally window.
  const char* withTally[] = {"--answer", "--tally", "a"};
  EXPECT_EQ(cli::ParseCommandLine(withTally).wrong, "option '--answer' cannot be used with --tally");
  const char* twoFolders[] = {"--answer", "a", "b"};
  EXPECT_EQ(cli::ParseCommandLine(twoFolders).wrong, "extra operand 'b': only one folder can be given");
}

// Under a Japanese locale each complaint is Japanese, worded as the GNU tools' translations word theirs; the
// English ones stay as they are (above).
// --combine adds the total to a tally of any folders, and lets --report take the report of several: the total's.
TEST(CommandLine, CombineGoesWithTheTallyAndTakesOneReportOfSeveralFolders) {
  struct CombineCase {
    std::vector<const char*> arguments;
    Action action;
    bool combine;
    std::string wrong;
  };
  // The second row is the counterpart of "--report with two folders" above: the same kind of
  // command line is refused there, and passes here with three folders only because --combine is
  // present. The third row shows that several folders alone do not turn combine on.
  const CombineCase cases[] = {
      {{"--tally", "--combine", "a", "b"}, Action::Tally, true, ""},
      {{"--combine", "--tally", "--report", "r.pdf", "a", "b", "c"}, Action::Tally, true, ""},
      {{"--tally", "a", "b"}, Action::Tally, false, ""},
      {{"--combine", "a"}, Action::Wrong, true, "option '--combine' needs --tally"},
  };
  for (const CombineCase& c : cases) {
    const cli::CommandLine line = cli::ParseCommandLine(c.arguments);
    // The number of arguments tells a failing row from the others, since the rows have 4, 7, 3 and
    // 2 of them. Keep the counts distinct when adding a row, or print something else.
    EXPECT_EQ(line.action, c.action) << c.arguments.size();
    EXPECT_EQ(line.wrong, c.wrong);
    // combine is looked at only where a tally will run, so the value in a Wrong row is not
    // compared.
    if (line.action == Action::Tally) {
      EXPECT_EQ(line.combine, c.combine);
    }
  }
}

TEST(CommandLine, AJapaneseLocaleGetsEachComplaintInJapanese) {
  const struct {
    std::vector<const char*> arguments;
    std::string wrong;
  } cases[] = {
      {{"--bogus"}, "認識できないオプション '--bogus' です"},
      {{"--tally", "--report"}, "オプション '--report' にはファイル名が必要です"},
      {{"--json"}, "オプション '--json' には --tally が必要です"},
      {{"--report=r.pdf"}, "オプション '--report' には --tally が必要です"},
      {{"a", "b"}, "余分なオペランド 'b' があります: 指定できるフォルダーは一つだけです"},
      {{"--desktop", "--tally"}, "オプション '--desktop' は --tally と一緒には使えません"},
      {{"--tally", "--report", "r.pdf", "a", "b"},
       "オプション '--report' で書き出せるのは一つのフォルダーのレポートだけです"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wrong);
    // The language is the optional second argument; the tests above leave it out and expect the
    // English wording.
    const cli::CommandLine line = cli::ParseCommandLine(c.arguments, cli::Language::Japanese);
    EXPECT_EQ(line.action, Action::Wrong);
    EXPECT_EQ(line.wrong, c.wrong);
  }
}

// Every option the help lists is one the parser reads, by each of its names and, where it takes an
// argument, in both of its spellings; an option that takes none refuses a value glued to it.
TEST(CommandLine, ReadsEveryOptionOfTheTableByEachOfItsNames) {
  // The table of options itself drives this test, so an option added there is tried here without a
  // new row. It does need an edit here if it depends on another option, as --listen does, or if it
  // accepts only certain values.
  for (const cli::CommandOption& option : cli::CommandOptions()) {
    SCOPED_TRACE(option.Names());
    // An argument shown as A:B is checked for two question numbers, so it needs a value that
    // passes, such as 1:2. The others get a plain word.
    const std::string value = option.argument == "A:B" ? "1:2" : "out.file";
    std::vector<std::vector<std::string>> spellings = {{std::string(option.name)}};
    if (!option.shortName.empty()) spellings.push_back({std::string(option.shortName)});
    // front() is the long name, so the value joins that spelling as a separate argument. The
    // second spelling glues it on: an option --report would be tried as {"--report", "out.file"}
    // and as {"--report=out.file"}.
    if (!option.argument.empty()) {
      spellings.front().push_back(value);
      spellings.push_back({std::string(option.name) + "=" + value});
    }
    // Each spelling is copied, because the lines below may append the option it depends on.
    for (std::vector<std::string> arguments : spellings) {
      // An option of the tally is refused on its own, so --tally goes with it; --tally itself is
      // left out so that it is not given twice.
      if (option.action == cli::OptionAction::Tally && option.name != "--tally") arguments.push_back("--tally");
      // For the same reason --listen needs --serve beside it.
      if (option.name == "--listen") arguments.push_back("--serve");
      // The pointers borrow the strings' own storage, so they are gathered only after the last
      // push_back: a vector that grows moves its strings, and a pointer taken earlier could
      // dangle.
      std::vector<const char*> pointers;
      for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
      const cli::CommandLine line = cli::ParseCommandLine(pointers);
      EXPECT_EQ(line.wrong, "") << arguments.front();
      // Whatever is not help, version or tally is expected to start the program, so Run also
      // covers options that only change how it starts, such as --edit and --serve.
      const Action expected = option.action == cli::OptionAction::Help      ? Action::Help
                              : option.action == cli::OptionAction::Version ? Action::Version
                              : option.action == cli::OptionAction::Tally   ? Action::Tally
                                                                            : Action::Run;
      EXPECT_EQ(line.action, expected) << arguments.front();
    }
    if (option.argument.empty()) {
      // For an option --json this makes "--json=1", which must be refused with the whole text
      // quoted, not read as --json with the rest dropped. The string is a named variable because
      // the array below only points into it.
      const std::string glued = std::string(option.name) + "=1";
      const char* arguments[] = {glued.c_str()};
      EXPECT_EQ(cli::ParseCommandLine(arguments).wrong, "unrecognized option '" + glued + "'");
    }
  }
}

// Null stands for a variable that is not set, and an empty one counts the same. One usable value
// in any position is enough, so an empty first value must not end the search before the second is
// looked at. Only the text is judged here; whether a display answers is a separate check.
TEST(DisplayCheck, AnyOfTheThreeVariablesSetAndNotEmptyNamesADisplay) {
  EXPECT_FALSE(cli::DisplayNamed(nullptr, nullptr, nullptr));
  EXPECT_FALSE(cli::DisplayNamed("", "", ""));
  EXPECT_TRUE(cli::DisplayNamed(":0", nullptr, nullptr));
  EXPECT_TRUE(cli::DisplayNamed("", "wayland-0", ""));
  EXPECT_TRUE(cli::DisplayNamed(nullptr, nullptr, "offscreen"));
}

}  // namespace
