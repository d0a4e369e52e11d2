/*
 * Turns the arguments into one CommandLine in two passes. The loop in ParseCommandLine reads each
 * argument by the option table, sets the fields and collects the options given and the operands;
 * help, version or a bad argument ends it at once. Mismatch then judges the combination, which
 * needs the whole list since options may come in any order. Only after that are the operands moved
 * into `folders` or `folder`.
 */
#include "cli/command_line.h"

#include <algorithm>

#include "cli/message_texts.h"

namespace cli {

namespace {

// Starts from a fresh CommandLine, so whatever was read before the mistake is dropped.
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

bool IsGiven(const std::vector<const CommandOption*>& given, OptionKey key) {
  return std::any_of(given.begin(), given.end(), [key](const CommandOption* option) { return option->key == key; });
}

// What is wrong with the options read together, or nothing: an option of the tally without --tally (the
// first in the table's order), a second folder for the window, an option of the window with --tally, one
// output of several folders without their total.
std::optional<Misuse> Mismatch(const CommandLine& line, const std::vector<const CommandOption*>& given,
                               const std::vector<std::string>& operands) {
  const bool tally = IsGiven(given, OptionKey::Tally);
  // Table order, not typing order: "--xlsx a --json" without --tally names --json.
  for (const CommandOption& option : CommandOptions()) {
    if (!tally && option.action == OptionAction::Tally && IsGiven(given, option.key))
      return Misuse{WrongUse::NeedsTally, std::string(option.name)};
  }
  if (!tally) {
    const bool serve = IsGiven(given, OptionKey::Serve);
    if (!serve && IsGiven(given, OptionKey::Listen)) return Misuse{WrongUse::NeedsServe, "--listen"};
    if (serve) {
      // With both given, --answer is the one named.
      for (const OptionKey other : {OptionKey::Answer, OptionKey::Desktop}) {
        if (IsGiven(given, other)) {
          // The search cannot miss: every entry in `given` points into this same table.
          const auto option = std::find_if(CommandOptions().begin(), CommandOptions().end(),
                                           [other](const CommandOption& o) { return o.key == other; });
          return Misuse{WrongUse::ServeWithOther, std::string(option->name)};
        }
      }
    }
    // The second folder is the one named, as the first alone would have been accepted.
    if (operands.size() > 1) return Misuse{WrongUse::ExtraOperand, operands[1]};
    return std::nullopt;
  }
  for (const CommandOption& option : CommandOptions()) {
    if (option.action == OptionAction::Window && IsGiven(given, option.key))
      return Misuse{WrongUse::DesktopWithTally, std::string(option.name)};
  }
  // No folder or a single one passes; several need --combine, which leaves one total to write to
  // the one file.
  if (line.report && operands.size() > 1 && !line.combine)
    return Misuse{WrongUse::ReportOfOneFolder, std::string(kReportOption)};
  if (line.xlsx && operands.size() > 1 && !line.combine)
    return Misuse{WrongUse::WorkbookOfOneFolder, std::string(kXlsxOption)};
  return std::nullopt;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const char* const> arguments, Language language) {
  CommandLine line;
  std::vector<const CommandOption*> given;
  std::vector<std::string> operands;
  bool options = true;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // Only the first "--" is dropped; a later one is an operand like any other argument.
    if (options && argument == kEndOfOptions) {
      options = false;
      continue;
    }
    const CommandOption* option = options ? FindCommandOption(argument) : nullptr;
    if (option == nullptr) {
      // A lone "-" and an empty argument fall through as operands; the size test also keeps
      // front() off an empty view.
      if (options && argument.size() > 1 && argument.front() == '-')
        return Wrong(WrongUse::UnknownOption, argument, language);
      operands.emplace_back(argument);
      continue;
    }
    given.push_back(option);
    // The option's argument: after "=", or the next argument whatever it looks like.
    std::optional<std::string_view> value;
    if (!option->argument.empty()) {
      // FindCommandOption has matched, so a longer argument has "=" right after the name: for
      // "--report=a.pdf" the name is 8 characters and the value starts at 9.
      if (argument.size() > option->name.size()) {
        value = argument.substr(option->name.size() + 1);
      } else if (i + 1 < arguments.size()) {
        // Advancing i consumes the value, so in "--report --json" the file is named "--json" and
        // JSON stays off.
        value = arguments[++i];
      }
    }
    switch (option->key) {
      case OptionKey::Help:
        // Returns before Mismatch, so neither later arguments nor the combination matter; a
        // mistake earlier on the line has already won.
        line.action = CommandLine::Action::Help;
        return line;
      case OptionKey::Version:
        line.action = CommandLine::Action::Version;
        return line;
      case OptionKey::Desktop:
        line.fromDesktop = true;
        break;
      case OptionKey::Answer:
        line.answer = true;
        break;
      case OptionKey::Edit:
        line.edit = true;
        break;
      case OptionKey::Serve:
        line.serve = true;
        break;
      case OptionKey::Listen:
        if (!value || value->empty()) return Wrong(WrongUse::AddressNeeded, option->name, language);
        line.listen = std::string(*value);
        break;
      case OptionKey::Tally:
        // Nothing to set yet: the action is chosen from `given` once Mismatch has passed.
        break;
      case OptionKey::Json:
        line.json = true;
        break;
      case OptionKey::Combine:
        line.combine = true;
        break;
      case OptionKey::Report:
      case OptionKey::Xlsx:
        // An absent value and an empty one, as in "--report=", are refused alike. Given twice, the
        // last name stays.
        if (!value || value->empty()) return Wrong(WrongUse::FileNameNeeded, option->name, language);
        (option->key == OptionKey::Report ? line.report : line.xlsx) = std::string(*value);
        break;
      case OptionKey::Cross: {
        // Only an absent value is caught here; an empty one has no colon, so ParseCrossPair
        // refuses it.
        if (!value) return Wrong(WrongUse::CrossPairNeeded, option->name, language);
        const std::optional<CrossPair> pair = ParseCrossPair(*value);
        if (!pair) return Wrong(WrongUse::CrossPairWrong, *value, language);
        line.crosses.push_back(*pair);
        break;
      }
    }
  }
  if (const auto mismatch = Mismatch(line, given, operands)) {
    return Wrong(mismatch->wrong, mismatch->subject, language);
  }
  if (IsGiven(given, OptionKey::Tally)) {
    line.action = CommandLine::Action::Tally;
    line.folders = std::move(operands);
  } else if (!operands.empty()) {
    // Mismatch let at most one operand through without --tally, so taking the front loses nothing.
    line.folder = std::move(operands.front());
  }
  return line;
}

// The version macro must expand to a string literal, as it is joined to its neighbours at compile
// time.
std::string VersionText() { return std::string(kProgramName) + " " TORIVO_VERSION "\n"; }

}  // namespace cli
