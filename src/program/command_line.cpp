#include "program/command_line.h"

namespace program {

namespace {

CommandLine Wrong(std::string what) {
  CommandLine line;
  line.action = CommandLine::Action::Wrong;
  line.wrong = std::move(what);
  return line;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const char* const> arguments) {
  CommandLine line;
  bool options = true;
  for (const std::string_view argument : arguments) {
    if (options && argument == "--") {
      options = false;
    } else if (options && (argument == "-h" || argument == "--help")) {
      line.action = CommandLine::Action::Help;
      return line;
    } else if (options && argument == "--version") {
      line.action = CommandLine::Action::Version;
      return line;
    } else if (options && argument == "--desktop") {
      line.fromDesktop = true;
    } else if (options && argument.size() > 1 && argument.front() == '-') {
      return Wrong("unrecognized option '" + std::string(argument) + "'");
    } else if (line.folder) {
      return Wrong("extra operand '" + std::string(argument) + "': only one folder can be given");
    } else {
      line.folder = std::string(argument);
    }
  }
  return line;
}

std::string UsageText() {
  const std::string name(kProgramName);
  return "Usage: " + name +
         " [OPTION]... [FOLDER]\n"
         "Tally the survey in FOLDER and show it in a window. FOLDER is the survey folder, the one that\n"
         "holds data/, or that data folder itself. Without FOLDER the survey in the current folder.\n"
         "\n"
         "      --desktop  started from the desktop menu or a file manager: without FOLDER, ask for the\n"
         "                 survey folder first; report a FOLDER that cannot be opened in a message box\n"
         "                 instead of on standard error\n"
         "  -h, --help     show this help and exit\n"
         "      --version  show the version and exit\n"
         "\n"
         "Exit status: 0 when the window is closed or the choice of folder is cancelled; 2 for a wrong\n"
         "command line or a FOLDER that cannot be opened.\n";
}

std::string VersionText() { return std::string(kProgramName) + " " TORIVO_VERSION "\n"; }

}  // namespace program
