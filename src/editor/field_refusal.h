#pragma once
// Why a text typed into one field of the survey editor cannot go into the definition file, and where: told
// as the text is typed, so that the teacher mends it there and never meets it on saving. What the file's
// format cannot carry is the definition's own check; what Shift_JIS cannot hold is the encoder's.
#include <cstddef>
#include <optional>
#include <string>

#include "survey/definition_check.h"

namespace editor {

// The field of the survey a text was typed into.
struct Field {
  survey::DefinitionField kind = survey::DefinitionField::Title;
  int question = 0;  // for Wording and Choice, from 1
  int choice = 0;    // for Choice, from 1
  bool operator==(const Field&) const = default;
};

struct FieldRefusal {
  Field field;
  // The definition's check refused it (a line break or control character, an empty choice before a
  // filled one, a choice that begins with a kind tag)...
  std::optional<survey::DefinitionRefusal> format;
  // ...or else Shift_JIS has no code for this character (U+FFFD for a byte that is no UTF-8).
  char32_t character = 0;
  std::string characterText;  // the character as typed (UTF-8); empty for a bad byte
  std::size_t place = 0;      // where it is, counted in characters from 1
};

// The field as the definition's messages name it, in UTF-8: "タイトル", "第2問の選択肢3".
std::string FieldName(const Field& field);

// One sentence in UTF-8 that names the field and the problem (and the character, with its code point).
std::string RefusalMessage(const FieldRefusal& refusal);

}  // namespace editor
