// Fuzzes the JSON string writer: whatever the bytes, the string is valid JSON whose value is valid UTF-8,
// holds the text itself where it was valid UTF-8 and U+FFFD for each byte that is no part of a character,
// and escaped in pieces at character boundaries it is the same as escaped whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "base/text.h"
#include "base/utf8.h"
#include "cli/tally_json.h"

namespace {

std::optional<char32_t> Hex4(std::string_view s, std::size_t at) {
  if (s.size() - at < 4) return std::nullopt;
  char32_t value = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    const char c = s[at + k];
    const int digit = base::HexDigitValue(c);
    if (digit < 0) return std::nullopt;
    value = value << 4 | static_cast<char32_t>(digit);
  }
  return value;
}

// The value of a JSON string that is the whole of `json` (RFC 8259), or nothing where it is not one.
std::optional<std::string> ParseJsonString(std::string_view json) {
  if (json.size() < 2 || json.front() != '"') return std::nullopt;
  std::string value;
  for (std::size_t at = 1; at < json.size();) {
    const auto c = static_cast<unsigned char>(json[at]);
    if (c == '"') {
      if (at + 1 != json.size()) return std::nullopt;
      return value;
    }
    if (c < 0x20) return std::nullopt;
    if (c != '\\') {
      const std::size_t length = base::Utf8CharacterAt(json, at);
      if (length == 0) return std::nullopt;
      value.append(json.substr(at, length));
      at += length;
      continue;
    }
    if (++at == json.size()) return std::nullopt;
    const char escape = json[at++];
    const std::string_view simple = "\"\\/bfnrt", meant = "\"\\/\b\f\n\r\t";
    if (const std::size_t k = simple.find(escape); k != std::string_view::npos) {
      value += meant[k];
      continue;
    }
    if (escape != 'u') return std::nullopt;
    std::optional<char32_t> code = Hex4(json, at);
    if (!code) return std::nullopt;
    at += 4;
    if (*code >= 0xDC00 && *code <= 0xDFFF) return std::nullopt;
    if (*code >= 0xD800 && *code <= 0xDBFF) {
      if (json.substr(at, 2) != "\\u") return std::nullopt;
      const std::optional<char32_t> low = Hex4(json, at + 2);
      if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
      code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
      at += 6;
    }
    value += base::Utf8Of(*code);
  }
  return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string json = cli::JsonString(text);
  const std::optional<std::string> value = ParseJsonString(json);
  if (!value) std::abort();

  std::string expected;
  std::string pieces = "\"";
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = base::Utf8CharacterAt(text, at);
    expected += length == 0 ? std::string_view("\xEF\xBF\xBD") : text.substr(at, length);
    // A piece ends at every character, or at the byte where none starts.
    cli::AppendJsonEscaped(pieces, text.substr(at, length == 0 ? 1 : length));
    at += length == 0 ? 1 : length;
  }
  pieces += '"';
  if (*value != expected) std::abort();
  if (pieces != json) std::abort();
  return 0;
}
