/*
 * Picks the message language from three locale settings, the first that is not empty deciding even
 * when it is not Japanese.
 */
#include "cli/messages_language.h"

#include <cstdlib>

namespace cli {

Language MessagesLanguage(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* setting : {lcAll, lcMessages, lang}) {
    if (setting == nullptr || *setting == '\0') continue;
    // language[_territory][.codeset][@modifier]
    const std::string_view locale(setting);
    // "ja_JP.UTF-8" is cut to "ja"; without a separator the whole setting is compared, so "jam" is
    // not Japanese.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    return language == "ja" ? Language::Japanese : Language::English;
  }
  return Language::English;
}

Language MessagesLanguageOfEnvironment() {
  return MessagesLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace cli
