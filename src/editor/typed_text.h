#pragma once
// A text as typed into a field of the editor (UTF-8) made into the CP932 bytes the definition holds, or
// refused there when Shift_JIS cannot hold one of its characters.
#include <optional>
#include <string_view>

#include "base/bytes.h"
#include "editor/field_refusal.h"

namespace editor {

struct TypedText {
  base::Bytes bytes;  // CP932, when not refused
  std::optional<FieldRefusal> refusal;
};

TypedText EncodeTyped(const Field& field, std::string_view utf8);

}  // namespace editor
