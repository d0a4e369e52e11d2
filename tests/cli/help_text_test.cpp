// The help in English and in Japanese, and which of them the locale settings choose.
#include "cli/help_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/utf8.h"
#include "cli/command_options.h"
#include "cli/start.h"
#include "support/scoped_variable.h"

namespace {

using cli::Language;

TEST(MessagesLanguage, TheFirstLocaleSettingThatIsSetDecides) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Language language;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, Language::English},
      {nullptr, nullptr, "ja_JP.UTF-8", Language::Japanese},
      {nullptr, nullptr, "ja_JP.eucJP", Language::Japanese},
      {nullptr, nullptr, "ja", Language::Japanese},
      {nullptr, nullptr, "ja@modifier", Language::Japanese},
      {nullptr, nullptr, "en_US.UTF-8", Language::English},
      {nullptr, nullptr, "C.UTF-8", Language::English},
      {nullptr, nullptr, "POSIX", Language::English},
      {nullptr, nullptr, "de_DE.UTF-8", Language::English},  // no texts in German
      {nullptr, nullptr, "jv_ID", Language::English},
      {"C", nullptr, "ja_JP.UTF-8", Language::English},
      {"ja_JP.UTF-8", "C", "C", Language::Japanese},
      {nullptr, "en_GB.UTF-8", "ja_JP.UTF-8", Language::English},
      {nullptr, "ja_JP.UTF-8", "en_GB.UTF-8", Language::Japanese},
      {"", "", "ja_JP.UTF-8", Language::Japanese},  // an empty setting counts as none
      {"", "ja_JP.UTF-8", "C", Language::Japanese},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string("LC_ALL=") + (test.lcAll ? test.lcAll : "(unset)") + " LC_MESSAGES=" +
                 (test.lcMessages ? test.lcMessages : "(unset)") + " LANG=" + (test.lang ? test.lang : "(unset)"));
    EXPECT_EQ(cli::MessagesLanguage(test.lcAll, test.lcMessages, test.lang), test.language);

    const testing_support::ScopedVariable lcAll("LC_ALL", test.lcAll);
    const testing_support::ScopedVariable lcMessages("LC_MESSAGES", test.lcMessages);
    const testing_support::ScopedVariable lang("LANG", test.lang);
    EXPECT_EQ(cli::MessagesLanguageOfEnvironment(), test.language);
  }
}

// The columns a terminal gives the UTF-8 text: two for an East Asian wide character, one for any other.
// Fails the test on bytes that are no UTF-8.
std::size_t Columns(std::string_view text) {
  std::size_t columns = 0;
  for (std::size_t i = 0; i < text.size();) {
    const base::Utf8Decoded c = base::DecodeUtf8(text, i);
    if (!c.valid()) {
      ADD_FAILURE() << "no UTF-8 at byte " << i << " of: " << text;
      return columns;
    }
    const char32_t code = c.value;
    const bool wide = (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
                      (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
                      (code >= 0xFF00 && code <= 0xFF60) || (code >= 0xFFE0 && code <= 0xFFE6);
    columns += wide ? 2 : 1;
    i += c.length;
  }
  return columns;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The help as the terminal shows it, with its option lines taken apart.
struct Help {
  std::vector<std::string> lines;
  std::vector<std::string> options;           // each option's names, in order
  std::vector<std::size_t> longNames;         // where each option's long name starts
  std::vector<std::size_t> descriptionLines;  // where each line of the options' descriptions starts

  explicit Help(const std::string& text) : lines(Lines(text)) {
    for (const std::string& line : lines) {
      const std::size_t indent = line.find_first_not_of(' ');
      if (indent == std::string::npos || indent == 0) continue;
      std::size_t start = indent;
      if (line[indent] == '-') {
        const std::size_t namesEnd = line.find("  ", indent);
        options.push_back(line.substr(indent, namesEnd - indent));
        longNames.push_back(line.find("--"));
        start = line.find_first_not_of(' ', namesEnd);
      }
      descriptionLines.push_back(start);
    }
  }
};

bool IsAscii(const std::string& line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

TEST(Help, BothLanguagesDescribeTheSameOptionsLaidOutForATerminal) {
  const Help english(cli::UsageText(Language::English));
  const Help japanese(cli::UsageText(Language::Japanese));
  EXPECT_EQ(english.lines.front(), "Usage: torivo3-syuukei [OPTION]... [FOLDER]");
  EXPECT_EQ(japanese.lines.front(), "使い方: torivo3-syuukei [OPTION]... [FOLDER]");
  const std::vector<std::string> options = {
      "--desktop",   "--answer",   "--edit",        "--serve",     "--listen ADDRESS:PORT",
      "--tally",     "--json",     "--report FILE", "--xlsx FILE", "--combine",
      "--cross A:B", "-h, --help", "--version"};
  EXPECT_EQ(english.options, options);
  EXPECT_EQ(japanese.options, options);
  // A terminal wide enough for the English help shows the Japanese one without wrapping its lines.
  std::size_t width = 0;
  for (const std::string& line : english.lines) width = std::max(width, Columns(line));
  for (const std::string& line : japanese.lines) EXPECT_LE(Columns(line), width) << line;
  for (const Help* help : {&english, &japanese}) {
    SCOPED_TRACE(help->lines.front());
    for (const std::string& line : help->lines) {
      EXPECT_TRUE(line.empty() || line.back() != ' ') << "a space at the end of: " << line;
    }
    // The long names line up, and every line of the descriptions starts in one column.
    for (const std::size_t column : help->longNames) EXPECT_EQ(column, 6u);
    ASSERT_FALSE(help->descriptionLines.empty());
    for (const std::size_t column : help->descriptionLines) EXPECT_EQ(column, help->descriptionLines.front());
  }
  // Each help says it all in its own language: every line of the Japanese one holds Japanese.
  for (const std::string& line : english.lines) EXPECT_TRUE(IsAscii(line)) << line;
  for (const std::string& line : japanese.lines) EXPECT_TRUE(line.empty() || !IsAscii(line)) << line;
}

// The options a description names, in order: "--tally", "--report".
std::vector<std::string> NamedOptions(std::string_view text) {
  std::vector<std::string> names;
  for (std::size_t at = text.find("--"); at != std::string_view::npos; at = text.find("--", at)) {
    std::size_t end = at + 2;
    while (end < text.size() && (std::islower(static_cast<unsigned char>(text[end])) || text[end] == '-')) ++end;
    names.emplace_back(text.substr(at, end - at));
    at = end;
  }
  return names;
}

// Both languages tell of an option what goes with it: a Japanese reader is not told an option needs one
// folder where the English says it takes several with another option.
TEST(Help, EachOptionsDescriptionNamesTheSameOptionsInBothLanguages) {
  for (const cli::CommandOption& option : cli::CommandOptions()) {
    SCOPED_TRACE(option.Names());
    EXPECT_EQ(NamedOptions(option.description.japanese), NamedOptions(option.description.english));
  }
}

TEST(Help, IsShownInTheLanguageGiven) {
  for (const Language language : {Language::English, Language::Japanese}) {
    std::ostringstream out, err;
    const char* help[] = {"--help"};
    EXPECT_EQ(cli::StartFromTerminal(cli::ParseCommandLine(help), language, out, err).exitCode, 0);
    EXPECT_EQ(out.str(), cli::UsageText(language));
    EXPECT_EQ(err.str(), "");
  }
}

}  // namespace
