#pragma once
// The language of the program's terminal texts (the help), as the locale settings choose it for messages.
#include <string_view>

namespace cli {

enum class Language { English, Japanese };

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty decides: a Japanese locale ("ja",
// "ja_JP.UTF-8", ...) gives Japanese, any other (C, POSIX, a language the program has no texts in) English.
// A null pointer stands for a variable that is not set.
Language MessagesLanguage(const char* lcAll, const char* lcMessages, const char* lang);

// The same for the program's own environment.
Language MessagesLanguageOfEnvironment();

// The text of `language`: an English text stands for a Japanese one that is left empty.
struct Bilingual {
  std::string_view english;
  std::string_view japanese;

  std::string_view in(Language language) const {
    return language == Language::Japanese && !japanese.empty() ? japanese : english;
  }
};

}  // namespace cli
