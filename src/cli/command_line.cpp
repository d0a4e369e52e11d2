#include "cli/command_line.h"

#include "cli/message_texts.h"

namespace cli {

namespace {

constexpr std::string_view kReportOption = "--report";

CommandLine Wrong(WrongUse wrong, std::string_view subject, Language language) {
  CommandLine line;
  line.action = CommandLine::Action::Wrong;
  line.wrong = WrongUseText(wrong, subject, language);
  return line;
}

struct Misuse {
  WrongUse wrong;
  std::string subject;
};

// What is wrong with the options read together, or nothing.
std::optional<Misuse> Mismatch(const CommandLine& line, bool tally, const std::vector<std::string>& operands) {
  if (!tally) {
    if (line.json) return Misuse{WrongUse::NeedsTally, "--json"};
    if (line.report) return Misuse{WrongUse::NeedsTally, std::string(kReportOption)};
    if (operands.size() > 1) return Misuse{WrongUse::ExtraOperand, operands[1]};
    return std::nullopt;
  }
  if (line.fromDesktop) return Misuse{WrongUse::DesktopWithTally, "--desktop"};
  if (line.report && operands.size() > 1) return Misuse{WrongUse::ReportOfOneFolder, std::string(kReportOption)};
  return std::nullopt;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const char* const> arguments, Language language) {
  CommandLine line;
  bool tally = false;
  std::vector<std::string> operands;
  bool options = true;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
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
    } else if (options && argument == "--tally") {
      tally = true;
    } else if (options && argument == "--json") {
      line.json = true;
    } else if (options && argument == kReportOption) {
      if (i + 1 == arguments.size() || *arguments[i + 1] == '\0') {
        return Wrong(WrongUse::FileNameNeeded, kReportOption, language);
      }
      line.report = arguments[++i];
    } else if (options && argument.starts_with(std::string(kReportOption) + "=")) {
      line.report = std::string(argument.substr(kReportOption.size() + 1));
      if (line.report->empty()) return Wrong(WrongUse::FileNameNeeded, kReportOption, language);
    } else if (options && argument.size() > 1 && argument.front() == '-') {
      return Wrong(WrongUse::UnknownOption, argument, language);
    } else {
      operands.emplace_back(argument);
    }
  }
  if (const auto mismatch = Mismatch(line, tally, operands)) {
    return Wrong(mismatch->wrong, mismatch->subject, language);
  }
  if (tally) {
    line.action = CommandLine::Action::Tally;
    line.folders = std::move(operands);
  } else if (!operands.empty()) {
    line.folder = std::move(operands.front());
  }
  return line;
}

std::string VersionText() { return std::string(kProgramName) + " " TORIVO_VERSION "\n"; }

}  // namespace cli
