// A cell's text on its way into the workbook's XML: valid XML whatever it holds, and read back as it was.
#include "workbook/xml_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// U+FFFD in UTF-8, expected for a NUL, for U+FFFE and U+FFFF, and for each byte that is not valid
// UTF-8.
const std::string kFffd = "\xEF\xBF\xBD";

TEST(CellXmlText, EscapesWhatXmlCannotCarryAndWhatReadsAsAnEscape) {
  struct Case {
    const char* what;
    std::string text;
    std::string cell;
  };
  // An underscore becomes _x005F_ only where it would start an escape: x, four hex digits and a
  // closing underscore. The closing one may come from the next character's escape: after _x0041,
  // the byte 0x01 is written _x0001_, whose first underscore would complete _x0041_.
  const Case cases[] = {
      {"plain text", "一組の回答_x", "一組の回答_x"},
      {"tab and line feed as they are", "a\tb\nc", "a\tb\nc"},
      {"control characters", std::string("a\x01z\x1F\r", 5), "a_x0001_z_x001F__x000D_"},
      {"a NUL keeps what follows", std::string("Yamada\0Taro", 11), "Yamada" + kFffd + "Taro"},
      {"the text's own escape", "_x0041_", "_x005F_x0041_"},
      {"lower-case digits read as an escape too", "a_x00e9_b", "a_x005F_x00e9_b"},
      {"an escape of an underscore", "_x005F_", "_x005F_x005F_"},
      {"an escape that a control character closes", "_x0041\x01", "_x005F_x0041_x0001_"},
      {"no escape: too few digits, no digit, no end", "_x041_ _x004G_ _x0041", "_x041_ _x004G_ _x0041"},
      {"U+FFFE and U+FFFF", "a\xEF\xBF\xBE\xEF\xBF\xBFz", "a" + kFffd + kFffd + "z"},
      {"bytes that are no UTF-8", "a\xFF\xC0\xAF\xED\xA0\x80z",
       "a" + kFffd + kFffd + kFffd + kFffd + kFffd + kFffd + "z"},
      {"a character cut short at the end", "a\xE3\x81", "a" + kFffd + kFffd},
      {"a character beyond the BMP", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(workbook::CellXmlText(c.text), c.cell);
  }
}

TEST(CellXmlText, IsCutToTheCharactersACellHoldsAsWritten) {
  struct Case {
    const char* what;
    std::string text;
    std::string cell;
  };
  // An escape such as _x0001_ takes seven characters as written, so this many whole ones fit and
  // the rest of the 10000 are dropped.
  const std::size_t escapes = workbook::kCellCharacters / 7;
  // The limit counts characters, not bytes: the three bytes of あ take one place after 32766
  // letters. The last case fills the limit exactly, its final seven places going to one escape.
  const Case cases[] = {
      {"a long text", std::string(40000, 'a'), std::string(workbook::kCellCharacters, 'a')},
      {"whole characters", std::string(40000, 'a').replace(32766, 3, "あ"), std::string(32766, 'a') + "あ"},
      {"escapes count as written, none cut in half", std::string(10000, '\x01'),
       [&] {
         std::string cell;
         for (std::size_t i = 0; i < escapes; ++i) cell += "_x0001_";
         return cell;
       }()},
      {"a text that fits is whole", std::string(workbook::kCellCharacters - 7, 'a') + "\x02",
       std::string(workbook::kCellCharacters - 7, 'a') + "_x0002_"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(workbook::CellXmlText(c.text), c.cell);
  }
}

}  // namespace
