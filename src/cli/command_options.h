#pragma once
// The command line's options, described once: their names, what they take, which of the program's actions
// they belong to and what --help says of them. The parser knows an option by this table, --help lists it
// from it, and a test holds the manual pages and the command-line notes to it.
#include <span>
#include <string>
#include <string_view>

#include "cli/messages_language.h"

namespace cli {

inline constexpr std::string_view kReportOption = "--report";
inline constexpr std::string_view kXlsxOption = "--xlsx";
inline constexpr std::string_view kCrossOption = "--cross";
inline constexpr std::string_view kServeOption = "--serve";
// Not an option: every argument after it is a folder, so a folder may start with "-".
inline constexpr std::string_view kEndOfOptions = "--";

// What an option asks for; the parser does one thing per key.
enum class OptionKey { Desktop, Answer, Edit, Serve, Listen, Tally, Json, Report, Xlsx, Combine, Cross, Help, Version };

// What an option goes with: the window, the tally from a script, or the help or version shown instead.
enum class OptionAction { Window, Tally, Help, Version };

struct CommandOption {
  OptionKey key;
  std::string_view name;       // the long name, "--report"
  std::string_view shortName;  // "-h", or empty
  std::string_view argument;   // what follows it, "FILE" or "A:B"; empty when it takes nothing
  OptionAction action;
  // Its lines in --help, broken by hand to fit beside the names' column; a Japanese line takes no more
  // columns than the widest English one of the help, a Japanese character taking two.
  Bilingual description;

  // The names as --help and the manual pages head the option: "-h, --help", "--report FILE".
  std::string Names() const;
};

// Every option, in the order --help lists them.
std::span<const CommandOption> CommandOptions();

// The option an argument names: its long or short name, or for an option that takes an argument also
// "--name=VALUE". Nothing for any other argument.
const CommandOption* FindCommandOption(std::string_view argument);

}  // namespace cli
