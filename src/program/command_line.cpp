/*
 * Reads the arguments in one pass from left to right, then checks the options against each other,
 * since --json or --report may stand before --tally. Help, version and the first faulty option end
 * the pass at once. Operands become the folders of a tally, or otherwise the one folder to open.
 */
#include "program/command_line.h"

namespace program {

namespace {

constexpr std::string_view kReportOption = "--report";

CommandLine Wrong(std::string what) {
  CommandLine line;
  line.action = CommandLine::Action::Wrong;
  line.wrong = std::move(what);
  return line;
}

// What is wrong with the options read together, or nothing.
std::optional<std::string> Mismatch(const CommandLine& line, bool tally, const std::vector<std::string>& operands) {
  if (!tally) {
    if (line.json) return "option '--json' needs --tally";
    if (line.report) return "option '--report' needs --tally";
    if (operands.size() > 1) return "extra operand '" + operands[1] + "': only one folder can be given";
    return std::nullopt;
  }
  if (line.fromDesktop) return "option '--desktop' cannot be used with --tally";
  if (line.report && operands.size() > 1) return "option '--report' takes the report of one folder only";
  return std::nullopt;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const char* const> arguments) {
  CommandLine line;
  bool tally = false;
  std::vector<std::string> operands;
  // Turns false at the first "--"; after it even "--tally" is taken as a folder.
  bool options = true;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (options && argument == "--") {
      options = false;
    } else if (options && (argument == "-h" || argument == "--help")) {
      // What follows is not looked at: "--help --bogus" gives the help, "--bogus --help" an error.
      line.action = CommandLine::Action::Help;
      return line;
    } else if (options && argument == "--version") {
      line.action = CommandLine::Action::Version;
      return line;
    } else if (options && argument == "--desktop") {
      line.fromDesktop = true;
    } else if (options && argument == "--tally") {
      tally = true;
    } else if (options && argument == "--json") {
      line.json = true;
    } else if (options && argument == kReportOption) {
      if (i + 1 == arguments.size() || *arguments[i + 1] == '\0') {
        return Wrong("option '--report' requires a file name");
      }
      // Steps over the name so that it is not read again as an argument. A name may begin with
      // "-": "--report --json" names the file "--json".
      line.report = arguments[++i];
    } else if (options && argument.starts_with(std::string(kReportOption) + "=")) {
      // The name starts after the "=": for "--report=a.txt" that is position 8 + 1 = 9.
      line.report = std::string(argument.substr(kReportOption.size() + 1));
      if (line.report->empty()) return Wrong("option '--report' requires a file name");
    } else if (options && argument.size() > 1 && argument.front() == '-') {
      // A lone "-" does not come here, being one character long, and counts as an operand.
      return Wrong("unrecognized option '" + std::string(argument) + "'");
    } else {
      operands.emplace_back(argument);
    }
  }
  if (const auto mismatch = Mismatch(line, tally, operands)) return Wrong(*mismatch);
  if (tally) {
    line.action = CommandLine::Action::Tally;
    line.folders = std::move(operands);
  } else if (!operands.empty()) {
    // Mismatch() has let through one operand at most, so none is dropped here.
    line.folder = std::move(operands.front());
  }
  return line;
}

std::string VersionText() { return std::string(kProgramName) + " " TORIVO_VERSION "\n"; }

}  // namespace program
