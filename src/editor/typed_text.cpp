/*
 * Turns typed UTF-8 into CP932 bytes, or into a refusal that names the field, the character and
 * its place.
 */
#include "editor/typed_text.h"

#include "base/cp932.h"
#include "base/utf8.h"

namespace editor {

TypedText EncodeTyped(const Field& field, std::string_view utf8) {
  base::Cp932Encoded encoded = base::Cp932FromUtf8(utf8);
  if (encoded.ok()) return {std::move(encoded.bytes), std::nullopt};
  FieldRefusal refusal;
  refusal.field = field;
  refusal.character = *encoded.refused;
  const std::size_t at = encoded.refusedAt;
  refusal.place = 1;
  // Counts characters, not bytes: a refusal at byte 6, after two three-byte characters, gives
  // place 3.
  for (std::size_t i = 0; i < at; i = base::NextUtf8Boundary(utf8, i)) ++refusal.place;
  if (const base::Utf8Decoded decoded = base::DecodeUtf8(utf8, at); decoded.valid())
    refusal.characterText = std::string(utf8.substr(at, decoded.length));
  return {{}, std::move(refusal)};
}

}  // namespace editor
