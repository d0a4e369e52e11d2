#pragma once
// The program's command line: an optional survey folder, the informational options, the option the
// desktop launcher passes, and the tally from a script. Reading it needs no display, so every case is
// tested without one.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_options.h"
#include "cli/cross_option.h"
#include "cli/messages_language.h"

namespace cli {

inline constexpr std::string_view kProgramName = "torivo3-syuukei";

struct CommandLine {
  enum class Action { Run, Tally, Help, Version, Wrong };
  Action action = Action::Run;
  // --desktop: started from the desktop menu or a file manager, where nobody reads standard error. Without
  // a folder the user picks one; a folder that cannot be entered is reported in a message box.
  bool fromDesktop = false;
  // --answer: the answering window, where pupils answer the survey one after another, instead of the tally.
  bool answer = false;
  // --edit: the survey editor opens on the folder (or the working directory) in place of the tally window;
  // the folder need not exist yet.
  bool edit = false;
  // --serve: the survey served on the school network until interrupted, without a window.
  bool serve = false;
  std::optional<std::string> listen;  // --listen ADDRESS:PORT, with --serve
  // For Action::Run: the folder the window opens on.
  std::optional<std::string> folder;
  // For Action::Tally (--tally): the folders to tally, as given; none: the working directory.
  std::vector<std::string> folders;
  bool json = false;                  // --json: one JSON object per folder instead of plain text
  std::optional<std::string> report;  // --report FILE: the report of the one folder as a PDF
  std::optional<std::string> xlsx;    // --xlsx FILE: the tally of the one folder (or the total) as an Excel workbook
  bool combine = false;  // --combine: the folders' total after their own; the report and the workbook are the total's
  std::vector<CrossPair> crosses;  // --cross A:B, in order: cross tables after each folder's tally
  std::string wrong;  // for Action::Wrong: what is wrong, one line without the program's name, in the language asked
};

// Reads the arguments after the program's name, in order: the first of --help, --version or an unknown
// option decides; "--" ends the options, so a folder may start with "-". Options that do not go together
// are found once every argument is read. What is wrong is told in `language`.
CommandLine ParseCommandLine(std::span<const char* const> arguments, Language language = Language::English);

std::string VersionText();

}  // namespace cli
