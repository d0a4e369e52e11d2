#pragma once
// The program's command line: an optional survey folder, the informational options and the option the
// desktop launcher passes. Reading it needs no display, so every case is tested without one.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace program {

inline constexpr std::string_view kProgramName = "torivo3-syuukei";

struct CommandLine {
  enum class Action { Run, Help, Version, Wrong };
  Action action = Action::Run;
  // --desktop: started from the desktop menu or a file manager, where nobody reads standard error. Without
  // a folder the user picks one; a folder that cannot be entered is reported in a message box.
  bool fromDesktop = false;
  std::optional<std::string> folder;
  std::string wrong;  // for Action::Wrong: what is wrong, one line without the program's name
};

// Reads the arguments after the program's name, in order: the first of --help, --version or a wrong
// argument decides; "--" ends the options, so a folder may start with "-".
CommandLine ParseCommandLine(std::span<const char* const> arguments);

std::string VersionText();

}  // namespace program
