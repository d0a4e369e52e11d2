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

std::string VersionText() { return std::string(kProgramName) + " " TORIVO_VERSION "\n"; }

}  // namespace program
