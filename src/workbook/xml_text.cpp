#include "workbook/xml_text.h"

#include <cstdio>

#include "base/text.h"
#include "base/utf8.h"

namespace workbook {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::size_t kEscapeCharacters = 7;               // "_xHHHH_"

// A control character the cell carries escaped: every one but tab and line feed, as the library escapes
// them. NUL has no escape a reader takes.
bool IsEscapedControl(char c) { return c > '\0' && c < ' ' && c != '\t' && c != '\n'; }

bool IsXmlForbidden(const base::Utf8Decoded& c) {
  return !c.valid() || c.value == 0 || c.value == 0xFFFE || c.value == 0xFFFF;
}

// Whether the "_" at `at` starts what a reader would take for an escape once the text is written: "x",
// four hexadecimal digits, then "_" or a control character that is written as an escape starting with "_".
bool StartsEscape(std::string_view text, std::size_t at) {
  if (at + 6 > text.size() || text[at + 1] != 'x') return false;
  for (std::size_t k = at + 2; k < at + 6; ++k) {
    if (base::HexDigitValue(text[k]) < 0) return false;
  }
  return at + 6 < text.size() && (text[at + 6] == '_' || IsEscapedControl(text[at + 6]));
}

std::string Escape(unsigned value) {
  char escape[kEscapeCharacters + 1];
  std::snprintf(escape, sizeof escape, "_x%04X_", value);
  return std::string(escape, kEscapeCharacters);
}

}  // namespace

std::string CellXmlText(std::string_view utf8) {
  std::string cell;
  std::size_t characters = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const base::Utf8Decoded c = base::DecodeUtf8(utf8, at);
    std::string_view written = utf8.substr(at, c.length);
    std::string escape;
    if (IsXmlForbidden(c)) {
      written = kReplacement;
    } else if (IsEscapedControl(utf8[at]) || (utf8[at] == '_' && StartsEscape(utf8, at))) {
      escape = Escape(static_cast<unsigned char>(utf8[at]));
      written = escape;
    }
    const std::size_t needs = escape.empty() ? 1 : kEscapeCharacters;
    if (characters + needs > kCellCharacters) break;
    characters += needs;
    cell += written;
    at += c.length;
  }
  return cell;
}

bool IsNameCharacter(std::string_view character) {
  const base::Utf8Decoded c = base::DecodeUtf8(character, 0);
  return !IsXmlForbidden(c) && c.value >= 0x20;
}

}  // namespace workbook
