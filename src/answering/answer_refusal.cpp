#include "answering/answer_refusal.h"

#include <string_view>

#include "answering/answering_texts.h"
#include "base/cp932.h"
#include "base/sentence.h"
#include "base/utf8.h"

namespace answering {

namespace {

// Characters that show nothing, or move the text about, where the sentence would show them.
bool ShowsNothing(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF ||
         (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE0FFF);
}

// The character as the sentence names it: itself and its code point where it can be shown, else the code
// point alone.
std::string CharacterName(char32_t character, bool shownAsItself) {
  const std::string code = base::CodePointName(character);
  if (!shownAsItself || ShowsNothing(character)) return code;
  const std::string itself = base::Utf8Of(character);
  return base::Fill(texts::kCharacterShown, {itself, code});
}

std::string FieldName(const AnswerRefusal& refusal) {
  switch (refusal.field) {
    case AnswerField::kComputer:
      return std::string(texts::kFieldComputer);
    case AnswerField::kName:
      return std::string(texts::kFieldName);
    case AnswerField::kQuestion:
      break;
  }
  const std::string number = std::to_string(refusal.question);
  return base::Fill(texts::kFieldQuestion, {number});
}

std::string Message(const AnswerRefusal& refusal, bool charactersAsThemselves) {
  const std::string field = FieldName(refusal);
  const std::string position = std::to_string(refusal.position);
  switch (refusal.reason) {
    case RefusalReason::kNotCp932: {
      const std::string character = CharacterName(refusal.character, charactersAsThemselves);
      return base::Fill(texts::kRefusedNotCp932, {field, position, character});
    }
    case RefusalReason::kControl: {
      const std::string character = base::CodePointName(refusal.character);
      return base::Fill(texts::kRefusedControl, {field, position, character});
    }
    case RefusalReason::kSectionStart:
      return base::Fill(texts::kRefusedSectionStart, {field});
    case RefusalReason::kTwoPicks:
      return base::Fill(texts::kRefusedTwoPicks, {field});
    case RefusalReason::kNotAsked:
      break;
  }
  return base::Fill(texts::kRefusedNotAsked, {field});
}

}  // namespace

std::string RefusalMessage(const AnswerRefusal& refusal) { return Message(refusal, true); }

base::Bytes RefusalMessageCp932(const AnswerRefusal& refusal) {
  // A character CP932 has a code for is no refusal for that reason, so the one named can be shown only
  // where it is a control character, which is named by code anyway.
  return base::Cp932FromUtf8(Message(refusal, false)).bytes;
}

}  // namespace answering
