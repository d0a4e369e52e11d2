/*
 * Turns a User-Agent into a short label by looking for known substrings, first for the device and
 * then for the browser, and joins what was found. Both searches stop at the first match, so the
 * order of their tests decides the result.
 */
#include "serving/browser_name.h"

#include <array>

namespace serving {

namespace {

bool Has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Android stands before Linux because Android agents name Linux as well; the other way round,
// phones would be labelled "Linux".
std::string_view Device(std::string_view agent) {
  if (Has(agent, "CrOS")) return "Chromebook";
  if (Has(agent, "iPhone")) return "iPhone";
  if (Has(agent, "iPad")) return "iPad";
  if (Has(agent, "Android")) return "Android";
  if (Has(agent, "Windows")) return "Windows";
  if (Has(agent, "Macintosh")) return "Mac";
  if (Has(agent, "Linux")) return "Linux";
  return {};
}

// The browser's own token, checked in this order: Edge and Chrome on iOS name Safari too, Chrome names
// Safari, Edge names Chrome.
std::string_view Browser(std::string_view agent) {
  struct Token {
    std::string_view part;
    std::string_view name;
  };
  // Opera's token stands before Chrome's because Opera names Chrome and Safari too. "Edg" is
  // matched as a substring, so it also finds "EdgA".
  static constexpr std::array<Token, 8> kTokens{{{"Edg", "Edge"},
                                                 {"EdgiOS", "Edge"},
                                                 {"CriOS", "Chrome"},
                                                 {"FxiOS", "Firefox"},
                                                 {"Firefox", "Firefox"},
                                                 {"OPR", "Opera"},
                                                 {"Chrome", "Chrome"},
                                                 {"Safari", "Safari"}}};
  for (const Token& token : kTokens) {
    if (Has(agent, token.part)) return token.name;
  }
  return {};
}

}  // namespace

std::string BrowserName(std::string_view userAgent) {
  const std::string_view device = Device(userAgent);
  // Returned without a browser, even when the agent names one.
  if (device == "Chromebook") return std::string(device);
  const std::string_view browser = Browser(userAgent);
  if (device.empty() && browser.empty()) return "Browser";
  if (device.empty()) return std::string(browser);
  if (browser.empty()) return std::string(device);
  return std::string(device) + " " + std::string(browser);
}

}  // namespace serving
