/*
 * Turns a refusal into one UTF-8 sentence: FieldName() words the place, and RefusalMessage() fits
 * it into the text for a character that cannot be encoded. A refusal by the definition's check
 * brings its own finished message and needs neither.
 */
#include "editor/field_refusal.h"

#include <string_view>

#include "base/cp932.h"
#include "base/sentence.h"
#include "base/text.h"
#include "base/utf8.h"
#include "editor/editor_texts.h"
#include "survey/definition_texts.h"

namespace editor {

std::string FieldName(const Field& field) {
  const base::Bytes q = base::IntToStr(field.question);
  switch (field.kind) {
    case survey::DefinitionField::Title:
      return base::Utf8FromCp932(survey::texts::kFieldTitle);
    case survey::DefinitionField::Description:
      return base::Utf8FromCp932(survey::texts::kFieldDescription);
    case survey::DefinitionField::Wording:
      return base::Utf8FromCp932(base::Fill(survey::texts::kFieldWording, {q}));
    case survey::DefinitionField::Choice:
      break;
  }
  // Choice leaves the switch to end here, so that the function returns a name on every path.
  return base::Utf8FromCp932(base::Fill(survey::texts::kFieldChoice, {q, base::IntToStr(field.choice)}));
}

std::string RefusalMessage(const FieldRefusal& refusal) {
  if (refusal.format) return base::Utf8FromCp932(refusal.format->message);
  // The sentence's words are CP932, the character is not: the words are decoded before it goes in.
  const std::string words = base::Utf8FromCp932(texts::kUncodableRefused.text);
  const std::string field = FieldName(refusal.field);
  const std::string place = std::to_string(refusal.place);
  const std::string code = base::CodePointName(refusal.character);
  // The order is that of the text's placeholders. The views point into the locals above, which
  // must outlive the call, and the count passed must match the array.
  const std::string_view parts[] = {field, place, refusal.characterText, code};
  return base::FillText(words, parts, 4);
}

}  // namespace editor
