// The one decoder of CP932 into Unicode: Windows' mapping, U+FFFD for what is no character, the same
// characters in UTF-8 and UTF-16, and whether bytes are whole CP932 characters; and the way back, from a
// person's UTF-8 to the codes Windows writes.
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

// Every pair and byte the decoder gives a character (but the user-defined area) is taken back to a code that
// decodes to that character again; where a character has two codes, to the one Windows writes.
TEST(Cp932FromUtf8, EveryCharacterBackToItsCodeAndRepeatsToWindowsOwn) {
  std::size_t pairs = 0;
  for (unsigned first = 0; first < 0x100; ++first) {
    for (unsigned second = 0; second < 0x100; ++second) {
      const std::string cp932 = first < 0x80 || (first >= 0xA1 && first <= 0xDF)
                                    ? std::string{static_cast<char>(first)}
                                    : std::string{static_cast<char>(first), static_cast<char>(second)};
      if (cp932.size() == 1 && second > 0) continue;
      if (!base::IsWholeCp932(cp932)) continue;
      const std::string utf8 = base::Utf8FromCp932(cp932);
      if (first >= 0xF0 && first <= 0xF9) {
        EXPECT_FALSE(base::Cp932FromUtf8(utf8).ok()) << "user-defined " << std::hex << first << " " << second;
        continue;
      }
      const base::Cp932Encoded back = base::Cp932FromUtf8(utf8);
      ASSERT_TRUE(back.ok()) << std::hex << first << " " << second;
      ASSERT_EQ(base::Utf8FromCp932(back.bytes), utf8) << std::hex << first << " " << second;
      pairs += cp932.size() == 2;
    }
  }
  EXPECT_GT(pairs, 7000u);
  struct Case {
    const char* what;
    std::string utf8;
    std::string cp932;
  };
  const Case cases[] = {
      {"ASCII and control bytes", "a\\~\t\x7F", "a\\~\t\x7F"},
      {"kana and kanji", "アンケート回答", Sjis("アンケート回答")},
      {"half-width katakana", "ｱﾝｹｰﾄ", "\xB1\xDD\xB9\xB0\xC4"},
      {"∵ of JIS, not of NEC's row 13 or IBM's", "∵", "\x81\xE6"},
      {"≒ of JIS, not of NEC's row 13", "≒", "\x81\xE0"},
      {"￢ of JIS, not of NEC's copy of IBM's or IBM's", "￢", "\x81\xCA"},
      {"Ⅰ of NEC's row 13, not IBM's", "Ⅰ", "\x87\x54"},
      {"№ of NEC's row 13, not IBM's", "№", "\x87\x82"},
      {"ⅰ of IBM's, not NEC's copy", "ⅰ", "\xFA\x40"},
      {"髙 of IBM's, not NEC's copy", "髙", "\xFB\xFC"},
      {"WAVE DASH as ～", "\xE3\x80\x9C", "\x81\x60"},
      {"DOUBLE VERTICAL LINE as ∥", "\xE2\x80\x96", "\x81\x61"},
      {"MINUS SIGN as －", "\xE2\x88\x92", "\x81\x7C"},
      {"EM DASH as ―", "\xE2\x80\x94", "\x81\x5C"},
      {"¢ £ ¬ as ￠ ￡ ￢", "\xC2\xA2\xC2\xA3\xC2\xAC", "\x81\x91\x81\x92\x81\xCA"},
  };
  for (const Case& c : cases) {
    const base::Cp932Encoded encoded = base::Cp932FromUtf8(c.utf8);
    EXPECT_TRUE(encoded.ok()) << c.what;
    EXPECT_EQ(encoded.bytes, c.cp932) << c.what;
  }
}

TEST(Cp932FromUtf8, RefusesTheFirstCharacterWithoutACode) {
  struct Case {
    const char* what;
    std::string utf8;
    char32_t refused;
    std::size_t at;
  };
  const Case cases[] = {
      {"an emoji", "名前\xF0\x9F\x98\x80です", U'\U0001F600', 6},
      {"a letter of another script", "ab\xD5\xA1", U'\u0561', 2},
      {"a kanji CP932 lacks", "\xF0\xA0\xAE\xB7", U'\U00020BB7', 0},
      {"private use", "\xEE\x80\x80", U'\uE000', 0},
      {"no UTF-8",
       "a\xFF"
       "b",
       U'\uFFFD', 1},
      {"a cut character", "a\xE3\x81", U'\uFFFD', 1},
      {"the first of two", "€\xF0\x9F\x98\x80", U'\u20AC', 0},
  };
  for (const Case& c : cases) {
    const base::Cp932Encoded encoded = base::Cp932FromUtf8(c.utf8);
    EXPECT_FALSE(encoded.ok()) << c.what;
    EXPECT_EQ(encoded.refused.value_or(0), c.refused) << c.what;
    EXPECT_EQ(encoded.refusedAt, c.at) << c.what;
    EXPECT_TRUE(encoded.bytes.empty()) << c.what;
  }
}

}  // namespace
