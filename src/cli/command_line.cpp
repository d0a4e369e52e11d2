#include "cli/command_line.h"

#include "cli/message_texts.h"

namespace cli {

namespace {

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
    if (line.xlsx) return Misuse{WrongUse::NeedsTally, std::string(kXlsxOption)};
    if (line.combine) return Misuse{WrongUse::NeedsTally, "--combine"};
    if (!line.crosses.empty()) return Misuse{WrongUse::NeedsTally, std::string(kCrossOption)};
    if (operands.size() > 1) return Misuse{WrongUse::ExtraOperand, operands[1]};
    return std::nullopt;
  }
  if (line.fromDesktop) return Misuse{WrongUse::DesktopWithTally, "--desktop"};
  if (line.report && operands.size() > 1 && !line.combine)
    return Misuse{WrongUse::ReportOfOneFolder, std::string(kReportOption)};
  if (line.xlsx && operands.size() > 1 && !line.combine)
    return Misuse{WrongUse::WorkbookOfOneFolder, std::string(kXlsxOption)};
  return std::nullopt;
}

// An option that names a file, as "--report FILE" or "--report=FILE".
struct FileOption {
  std::string_view name;
  std::optional<std::string> CommandLine::*file;
};
constexpr FileOption kFileOptions[] = {{kReportOption, &CommandLine::report}, {kXlsxOption, &CommandLine::xlsx}};

const FileOption* FileOptionOf(std::string_view argument) {
  for (const FileOption& option : kFileOptions) {
    if (argument == option.name || (argument.starts_with(option.name) && argument.size() > option.name.size() &&
                                    argument[option.name.size()] == '='))
      return &option;
  }
  return nullptr;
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
    } else if (options && argument == "--combine") {
      line.combine = true;
    } else if (options && FileOptionOf(argument) != nullptr) {
      const FileOption& option = *FileOptionOf(argument);
      std::string file;
      if (argument == option.name) {
        if (i + 1 < arguments.size()) file = arguments[++i];
      } else {
        file = std::string(argument.substr(option.name.size() + 1));
      }
      if (file.empty()) return Wrong(WrongUse::FileNameNeeded, option.name, language);
      line.*option.file = std::move(file);
    } else if (options && (argument == kCrossOption || argument.starts_with(std::string(kCrossOption) + "="))) {
      std::string_view value;
      if (argument == kCrossOption) {
        if (i + 1 == arguments.size()) return Wrong(WrongUse::CrossPairNeeded, kCrossOption, language);
        value = arguments[++i];
      } else {
        value = argument.substr(kCrossOption.size() + 1);
      }
      const std::optional<CrossPair> pair = ParseCrossPair(value);
      if (!pair) return Wrong(WrongUse::CrossPairWrong, value, language);
      line.crosses.push_back(*pair);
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
