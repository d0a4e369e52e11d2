/*
 * Splits a form body at '&' and '=' and then decodes each name and value; one bad piece rejects
 * the whole body.
 */
#include "serving/form_decoding.h"

#include "base/text.h"
#include "base/utf8.h"

namespace serving {

namespace {

std::optional<std::string> DecodePiece(std::string_view piece) {
  std::string out;
  out.reserve(piece.size());
  for (std::size_t at = 0; at < piece.size(); ++at) {
    const char c = piece[at];
    if (c == '+') {
      out += ' ';
    } else if (c == '%') {
      // An escape needs three characters: "%4" is refused, while "%41" gives 4 * 16 + 1 = 65, 'A'.
      if (piece.size() - at < 3) return std::nullopt;
      const int high = base::HexDigitValue(piece[at + 1]);
      const int low = base::HexDigitValue(piece[at + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      out += static_cast<char>(high * 16 + low);
      at += 2;
    } else {
      out += c;
    }
  }
  // Checked only now, since one character may span several escapes.
  if (!base::IsUtf8(out)) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::vector<FormField>> DecodeForm(std::string_view body) {
  std::vector<FormField> fields;
  std::size_t from = 0;
  while (from <= body.size()) {
    std::size_t end = body.find('&', from);
    if (end == std::string_view::npos) end = body.size();
    const std::string_view piece = body.substr(from, end - from);
    if (!piece.empty()) {
      // Splitting before decoding keeps an escaped "%26" or "%3D" inside its value. Only the first
      // '=' separates: "a=b=c" gives "b=c".
      const std::size_t equals = piece.find('=');
      std::optional<std::string> name = DecodePiece(piece.substr(0, equals));
      std::optional<std::string> value =
          equals == std::string_view::npos ? std::string() : DecodePiece(piece.substr(equals + 1));
      if (!name || !value) return std::nullopt;
      fields.push_back({std::move(*name), std::move(*value)});
    }
    from = end + 1;
  }
  return fields;
}

}  // namespace serving
