// A text typed into the editor becomes the CP932 bytes of the definition, or is refused in its field with a
// message that names the field and the character Shift_JIS cannot hold.
#include "editor/typed_text.h"

#include <gtest/gtest.h>

#include "editor/field_refusal.h"
#include "support/sjis.h"

namespace {

using editor::Field;
using survey::DefinitionField;
using testing_support::Sjis;

const Field kTitle{DefinitionField::Title};
const Field kChoice{DefinitionField::Choice, 2, 3};

TEST(TypedText, TakesJapaneseAndTheCharactersLinuxTypesForWindowsOnes) {
  const editor::TypedText typed = editor::EncodeTyped(kTitle, "給食アンケート〜①");
  ASSERT_FALSE(typed.refusal);
  // U+301C WAVE DASH is what Linux input gives for Windows' "～" (0x8160).
  EXPECT_EQ(typed.bytes, Sjis("給食アンケート") + "\x81\x60\x87\x40");
}

struct UncodableCase {
  const char* name;
  const char* typed;
  char32_t character;
  std::size_t place;
  const char* shown;
};

class TypedTextUncodable : public testing::TestWithParam<UncodableCase> {};

TEST_P(TypedTextUncodable, IsRefusedWithTheCharacterAndItsPlace) {
  const UncodableCase& c = GetParam();
  const editor::TypedText typed = editor::EncodeTyped(kChoice, c.typed);
  ASSERT_TRUE(typed.refusal);
  EXPECT_EQ(typed.refusal->field, kChoice);
  EXPECT_FALSE(typed.refusal->format);
  EXPECT_EQ(typed.refusal->character, c.character);
  EXPECT_EQ(typed.refusal->place, c.place);
  EXPECT_EQ(typed.refusal->characterText, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedTextUncodable,
                         testing::Values(UncodableCase{"heart", "好き♥です", U'♥', 3, "♥"},
                                         UncodableCase{"emoji", "a😀", U'😀', 2, "😀"},
                                         UncodableCase{"private_use", "\uE000", U'\uE000', 1, "\uE000"},
                                         UncodableCase{"bad_byte", "ab\xff", U'\uFFFD', 3, ""}),
                         [](const testing::TestParamInfo<UncodableCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(RefusalMessage, NamesTheFieldTheCharacterAndItsCode) {
  const editor::TypedText typed = editor::EncodeTyped(kChoice, "好き♥");
  ASSERT_TRUE(typed.refusal);
  EXPECT_EQ(editor::RefusalMessage(*typed.refusal),
            "第2問の選択肢3の3文字目「♥」(U+2665) はShift_JISで保存できない文字です");
  EXPECT_EQ(editor::FieldName(kTitle), "タイトル");
  EXPECT_EQ(editor::FieldName({DefinitionField::Wording, 10}), "第10問の質問文");
}

}  // namespace
