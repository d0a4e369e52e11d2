// The one decoder of CP932 into Unicode: Windows' mapping, U+FFFD for what is no character, the same
// characters in UTF-8 and UTF-16, and whether bytes are whole CP932 characters.
#include "base/cp932.h"

#include <gtest/gtest.h>

#include <string>

#include "support/sjis.h"
#include "support/windows_cp932.h"

namespace {

using testing_support::Sjis;

// UTF-16 units of the Basic Plane as UTF-8.
std::string Utf8OfUnits(std::u16string_view units) {
  std::string utf8;
  for (const char16_t c : units) {
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
      utf8 += static_cast<char>(0xC0 | c >> 6);
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      utf8 += static_cast<char>(0xE0 | c >> 12);
      utf8 += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

TEST(Utf8FromCp932, EachCharacterConvertedAndEachNonCharacterReplaced) {
  const std::string replacement = "\xEF\xBF\xBD";
  struct Case {
    const char* what;
    std::string cp932;
    std::string utf8;
  };
  const Case cases[] = {
      {"ASCII, backslash and tilde as they are", "a\\b~c\t\"", "a\\b~c\t\""},
      {"double-byte characters", Sjis("給食はおいしい①"), "給食はおいしい①"},
      {"half-width katakana", Sjis("ｱﾝｹｰﾄ"), "ｱﾝｹｰﾄ"},
      {"empty", "", ""},
      {"a byte that starts no character",
       "a\x80"
       "b\xA0"
       "c\xFD\xFE\xFF",
       "a" + replacement + "b" + replacement + "c" + replacement + replacement + replacement},
      {"a pair that names no character is one", "\x85\x40x", replacement + "x"},
      {"a lead byte before a byte that is no trail stands alone", "\x82\n" + Sjis("あ"), replacement + "\nあ"},
      {"a lead byte at the end", Sjis("あ") + "\x82", "あ" + replacement},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(base::Utf8FromCp932(c.cp932), c.utf8) << c.what;
  }
}

// Where Windows' code page 932 differs from other CP932 and Shift_JIS mappings, UTF-8 and UTF-16 alike give
// what Windows gives.
TEST(Utf8FromCp932, DecodesAsWindowsDoes) {
  for (const testing_support::WindowsCp932Case& c : testing_support::kWindowsCp932Cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(base::Utf8FromCp932(c.cp932), c.utf8);
    char16_t units[2] = {};
    ASSERT_EQ(base::Utf16FromCp932(c.cp932, units), 1u);
    EXPECT_EQ(base::Utf8FromCp932(c.cp932), Utf8OfUnits(std::u16string_view(units, 1)));
  }
}

// Every single byte and every lead byte with every byte after it: the UTF-16 form is the UTF-8 form, unit
// for character, and a pair decodes as one character only where its second byte is a trail byte.
TEST(Utf16FromCp932, SameCharactersAsUtf8ForEveryByteAndPair) {
  for (unsigned first = 0; first < 0x100; ++first) {
    for (unsigned second = 0; second < 0x100; ++second) {
      const std::string cp932{static_cast<char>(first), static_cast<char>(second)};
      std::u16string units(2, u'\0');
      units.resize(base::Utf16FromCp932(cp932, units.data()));
      ASSERT_EQ(Utf8OfUnits(units), base::Utf8FromCp932(cp932)) << std::hex << first << " " << second;
      const bool pair = ((first >= 0x81 && first <= 0x9F) || (first >= 0xE0 && first <= 0xFC)) &&
                        ((second >= 0x40 && second <= 0x7E) || (second >= 0x80 && second <= 0xFC));
      ASSERT_EQ(units.size(), pair ? 1u : 2u) << std::hex << first << " " << second;
    }
  }
}

TEST(IsWholeCp932, OnlyWholeCharactersThatCp932Defines) {
  struct Case {
    const char* what;
    std::string bytes;
    bool whole;
  };
  const Case cases[] = {
      {"empty", "", true},
      {"ASCII and control bytes", "a\\~\x01\x1A\x1C\x7F", true},
      {"double-byte and half-width characters", Sjis("回答①～ｱﾝｹｰﾄ"), true},
      {"a byte that starts no character", "a\x80", false},
      {"A0", "\xA0", false},
      {"FD", "\xFD", false},
      {"a pair that names no character", "\x85\x40", false},
      {"a lead byte before a byte that is no trail", "\x82\n", false},
      {"a lead byte at the end", Sjis("あ") + "\x82", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(base::IsWholeCp932(c.bytes), c.whole) << c.what;
  }
}

}  // namespace
