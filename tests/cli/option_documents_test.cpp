// The manual pages and the command-line notes against the table of options: each lists every option of
// the table, under the names and with the argument --help gives it, and names no option the table lacks.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_options.h"
#include "support/file_bytes.h"

namespace {

const std::filesystem::path kSource = TORIVO_PROJECT_SOURCE_DIR;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The options' names as --help heads them, in its order.
std::vector<std::string> TableNames() {
  std::vector<std::string> names;
  for (const cli::CommandOption& option : cli::CommandOptions()) names.push_back(option.Names());
  return names;
}

bool InTable(std::string_view name) {
  if (name == cli::kEndOfOptions) return true;
  for (const cli::CommandOption& option : cli::CommandOptions()) {
    if (name == option.name || (!option.shortName.empty() && name == option.shortName)) return true;
  }
  return false;
}

bool IsComment(const std::string& line) { return line.starts_with(".\\\""); }

bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; }

// What a manual page's source holds of options, comments left out: every option it names (written "\-\-tally"
// or "\-h", as roff prints a minus), and every one written with plain hyphens, which roff turns into hyphens
// that a reader cannot paste into a shell.
struct RoffMentions {
  std::vector<std::string> options;
  std::vector<std::string> plainHyphens;

  explicit RoffMentions(const std::string& page) {
    for (const std::string& line : Lines(page)) {
      if (IsComment(line)) continue;
      for (std::size_t i = 0; i < line.size(); ++i) {
        const bool start = i == 0 || !IsNameCharacter(line[i - 1]);
        if (line.compare(i, 4, "\\-\\-") == 0) {
          std::size_t end = i + 4;
          while (end < line.size() && IsNameCharacter(line[end])) ++end;
          options.push_back("--" + line.substr(i + 4, end - i - 4));
          i = end - 1;
        } else if (line.compare(i, 2, "\\-") == 0 && i + 2 < line.size() && std::isalpha(line[i + 2]) &&
                   (i + 3 == line.size() || !IsNameCharacter(line[i + 3])) && (i == 0 || line[i - 1] == ' ')) {
          options.push_back(std::string("-").append(line, i + 2, 1));
        } else if (start && line.compare(i, 2, "--") == 0 && i + 2 < line.size() && std::isalpha(line[i + 2])) {
          std::size_t end = i + 2;
          while (end < line.size() && IsNameCharacter(line[end])) ++end;
          plainHyphens.push_back(line.substr(i, end - i));
          i = end - 1;
        }
      }
    }
  }
};

// A roff request's arguments: split at spaces, a double-quoted one kept whole.
std::vector<std::string> RoffArguments(std::string_view text) {
  std::vector<std::string> arguments;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == ' ') {
      ++i;
    } else if (text[i] == '"') {
      const std::size_t end = std::min(text.find('"', i + 1), text.size());
      arguments.emplace_back(text.substr(i + 1, end - i - 1));
      i = end + 1;
    } else {
      const std::size_t end = std::min(text.find(' ', i), text.size());
      arguments.emplace_back(text.substr(i, end - i));
      i = end;
    }
  }
  return arguments;
}

// A request's text as the reader sees it: ".BI \\-\\-report " FILE"" is "--report FILE". A request of two
// alternating fonts (.BI, .BR, ...) joins its arguments without spaces, any other with them.
std::string RoffHead(const std::string& line) {
  const std::size_t space = std::min(line.find(' '), line.size());
  const std::string request = line.substr(0, space);
  const std::vector<std::string> arguments = RoffArguments(std::string_view(line).substr(space));
  const bool alternating = request.size() == 3 && std::string_view("BIR").find(request[1]) != std::string_view::npos &&
                           std::string_view("BIR").find(request[2]) != std::string_view::npos;
  std::string head;
  for (const std::string& argument : arguments) {
    if (!head.empty() && !alternating) head += ' ';
    head += argument;
  }
  for (std::size_t at; (at = head.find("\\-")) != std::string::npos;) head.replace(at, 2, 1, '-');
  for (std::size_t at; (at = head.find("\\&")) != std::string::npos;) head.erase(at, 2);
  return head;
}

// The heads of the paragraphs of a manual page's section that name an option, in order; the paragraphs
// indented within one (.RS to .RE) are parts of its text.
std::vector<std::string> OptionHeads(const std::string& page, std::string_view section) {
  std::vector<std::string> heads;
  bool inSection = false;
  int depth = 0;
  bool headNext = false;
  for (const std::string& line : Lines(page)) {
    if (IsComment(line)) continue;
    if (line.starts_with(".SH ")) {
      inSection = RoffHead(line) == section;
      continue;
    }
    if (!inSection) continue;
    if (headNext) {
      headNext = false;
      const std::string head = RoffHead(line);
      if (head.starts_with("-")) heads.push_back(head);
    } else if (line.starts_with(".RS")) {
      ++depth;
    } else if (line.starts_with(".RE")) {
      --depth;
    } else if (line == ".TP" && depth == 0) {
      headNext = true;
    }
  }
  return heads;
}

// The options a Markdown text names, "--tally" or "-h", in code or in prose.
std::vector<std::string> MarkdownMentions(const std::string& text) {
  static const std::regex option("(^|[^A-Za-z0-9_-])(--[a-z][a-z0-9-]*|-[A-Za-z](?![A-Za-z0-9_-]))");
  std::vector<std::string> options;
  for (const std::string& line : Lines(text)) {
    for (auto match = std::sregex_iterator(line.begin(), line.end(), option); match != std::sregex_iterator(); ++match)
      options.push_back((*match)[2]);
  }
  return options;
}

// The first code span of each item of a Markdown section's list: "- `--report FILE` (or ...": "--report FILE".
std::vector<std::string> MarkdownListHeads(const std::string& text, std::string_view section) {
  std::vector<std::string> heads;
  bool inSection = false;
  for (const std::string& line : Lines(text)) {
    if (line.starts_with("## ")) {
      inSection = std::string_view(line).substr(3) == section;
    } else if (inSection && line.starts_with("- `")) {
      heads.push_back(line.substr(3, line.find('`', 3) - 3));
    }
  }
  return heads;
}

// The heads with the end of the options left out, which the documents explain and --help does not list.
std::vector<std::string> WithoutEndOfOptions(std::vector<std::string> heads) {
  std::erase(heads, std::string(cli::kEndOfOptions));
  return heads;
}

TEST(OptionDocuments, TheCheckersFindWhatAPageSaysOfOptions) {
  const RoffMentions roff(
      ".\\\" --comment is no text\n"
      ".B \\-\\-tally \\-\\-json\n"
      ".BR \\-h \", \" \\-\\-help\n"
      "torivo3-syuukei \\- tally, PC-01 \\-\\-\n"
      "see --bogus and \\-\\-cross=A:B\n");
  EXPECT_EQ(roff.options, (std::vector<std::string>{"--tally", "--json", "-h", "--help", "--", "--cross"}));
  EXPECT_EQ(roff.plainHyphens, std::vector<std::string>{"--bogus"});

  const struct {
    const char* line;
    const char* head;
  } heads[] = {
      {".B \\-\\-desktop", "--desktop"},
      {".BI \\-\\-report \" FILE\"", "--report FILE"},
      {".BI \\-\\-cross \" A\" : B", "--cross A:B"},
      {".BR \\-h \", \" \\-\\-help", "-h, --help"},
      {".B \\-\\-", "--"},
      {".SH EXIT STATUS", "EXIT STATUS"},
  };
  for (const auto& test : heads) EXPECT_EQ(RoffHead(test.line), test.head) << test.line;

  EXPECT_EQ(OptionHeads(".SH OPTIONS\n.TP\n.B \\-\\-json\ntext\n.RS\n.TP\n.B folder\n.TP\n.B \\-\\-inner\n.RE\n"
                        ".TP\n.BR \\-h \", \" \\-\\-help\n.SH FILES\n.TP\n.B \\-\\-version\n",
                        "OPTIONS"),
            (std::vector<std::string>{"--json", "-h, --help"}));

  EXPECT_EQ(MarkdownMentions("`--tally [OPTION]...` with --json, not PC-01, `-h` and a `-`; -x-y, --"),
            (std::vector<std::string>{"--tally", "--json", "-h"}));
  EXPECT_EQ(MarkdownListHeads("## Options\n\n- `--report FILE` (or `--report=FILE`): ...\n  - `--no`\n## Other\n"
                              "- `--elsewhere`\n",
                              "Options"),
            std::vector<std::string>{"--report FILE"});
}

TEST(OptionDocuments, EachManualPageHeadsEveryOptionOfTheTableInItsOrder) {
  const struct {
    const char* page;
    const char* section;
  } pages[] = {
      {"resources/torivo3-syuukei.1.in", "OPTIONS"},
      {"resources/torivo3-syuukei.ja.1.in", "オプション"},
  };
  for (const auto& test : pages) {
    SCOPED_TRACE(test.page);
    const std::string page = testing_support::ReadBytes(kSource / test.page);
    const std::vector<std::string> heads = OptionHeads(page, test.section);
    EXPECT_EQ(WithoutEndOfOptions(heads), TableNames());
    EXPECT_NE(std::find(heads.begin(), heads.end(), cli::kEndOfOptions), heads.end()) << "the end of the options";

    const RoffMentions mentions(page);
    for (const std::string& option : mentions.options) EXPECT_TRUE(InTable(option)) << "no such option: " << option;
    EXPECT_EQ(mentions.plainHyphens, std::vector<std::string>{}) << "options written with plain hyphens";
  }
}

TEST(OptionDocuments, TheCommandLineNotesListEveryOptionOfTheTableInItsOrder) {
  const std::string notes = testing_support::ReadBytes(kSource / "docs/command-line.md");
  EXPECT_EQ(WithoutEndOfOptions(MarkdownListHeads(notes, "Options")), TableNames());
  for (const std::string& option : MarkdownMentions(notes))
    EXPECT_TRUE(InTable(option)) << "no such option: " << option;
}

}  // namespace
