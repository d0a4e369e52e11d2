// Telling text saved as UTF-8 from Shift_JIS (CP932): only text that is no CP932 but strict UTF-8 with a
// character outside ASCII counts.
#include "base/encoding_guess.h"

#include <gtest/gtest.h>

#include <string>

#include "support/sjis.h"

namespace {

using testing_support::Sjis;

struct Case {
  const char* what;
  std::string bytes;
  bool utf8;
};

// The string literals are UTF-8; Sjis() gives their CP932 bytes.
const Case kTexts[] = {
    {"nothing", "", false},
    {"ASCII only", "PC01\r\nN1\r\n[Q1R]\r\n1\r\n[END]\r\n", false},
    {"Shift_JIS Japanese", Sjis("山田 太郎\r\n[Q1T]\r\nとても良かったです\r\n"), false},
    {"UTF-8 Japanese", "山田 太郎\r\n", true},
    {"a UTF-8 survey definition", "給食アンケート\n今月の給食について\n\n[R]給食はおいしいですか？\nとてもおいしい\n",
     true},
    {"Shift_JIS half-width katakana", Sjis("ｱﾝｹｰﾄ\r\n"), false},
    {"UTF-8 half-width katakana", "ｱﾝｹｰﾄ\r\n", true},
    {"Shift_JIS with a lead byte cut off at the end", Sjis("題").substr(0, 1), false},
    {"Shift_JIS and UTF-8 mixed", Sjis("山田\r\n") + "太郎\r\n", false},
    {"binary garbage", std::string("\x00\xff\xfe\x80\x1a", 5), false},
    // UTF-8 whose bytes pair up as CP932 characters, or Shift_JIS that happens to be UTF-8: the same thing.
    {"UTF-8 ああ, which is also CP932 縺ゅ≠", "ああ", false},
    {"UTF-8 café: C3 A9 are two CP932 half-width katakana", "café\r\n", false},
    {"UTF-8 emoji: F0 9F 98 80 are two CP932 characters", "😀\r\n", false},
    {"UTF-8 あ: its last byte a CP932 lead byte without its trail", "あ", true},
    {"UTF-8 だ: ends in A0, no CP932 character", "だ", true},
    {"UTF-8 ぢ: ends in the half-width katakana A2", "ぢ", false},
    {"UTF-8 ideographic space: 80 is no CP932 character", "　\r\n", true},
    // The CP932 trail byte's range after the lead byte 82 that あ leaves over.
    {"あ then 3F, below the trail bytes", "あ?", true},
    {"あ then 40, the first trail byte", "あ@", false},
    {"あ then 7E", "あ~", false},
    {"あ then 7F, no trail byte", "あ\x7f", true},
};

TEST(EncodingGuess, TellsUtf8OnlyWhereItIsNoShiftJis) {
  for (const Case& c : kTexts) {
    EXPECT_EQ(base::IsUtf8RatherThanCp932(c.bytes), c.utf8) << c.what;
  }
}

// After "あ\r\n" (UTF-8, no CP932), a character that strict UTF-8 takes or refuses decides.
TEST(EncodingGuess, Utf8IsStrict) {
  const Case kEndings[] = {
      {"U+0080, the first of two bytes", "\xc2\x80", true},
      {"overlong '/' in two bytes", "\xc0\xaf", false},
      {"overlong in two bytes from C1", "\xc1\xbf", false},
      {"U+0800, the first of three bytes", "\xe0\xa0\x80", true},
      {"overlong '/' in three bytes", "\xe0\x80\xaf", false},
      {"U+D7FF, the last before the surrogates", "\xed\x9f\xbf", true},
      {"the surrogate U+D800", "\xed\xa0\x80", false},
      {"U+10000, the first of four bytes", "\xf0\x90\x80\x80", true},
      {"overlong U+FFFF in four bytes", "\xf0\x8f\xbf\xbf", false},
      {"U+10FFFF, the last", "\xf4\x8f\xbf\xbf", true},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", false},
      {"a lead byte F5", "\xf5\x80\x80\x80", false},
      {"a continuation byte alone", "\x80", false},
      {"a character cut off at the end", "\xe3\x81", false},
      {"a character cut off by the ASCII 'A'", "\xe3\x81\x41", false},
      {"FF", "\xff", false},
  };
  for (const Case& c : kEndings) {
    EXPECT_EQ(base::IsUtf8RatherThanCp932("あ\r\n" + c.bytes), c.utf8) << c.what;
  }
}

// ASCII is passed over a word at a time: the first character outside ASCII, wherever it falls in or after a
// word, decides alike; so does one that comes after others.
TEST(EncodingGuess, DecidedWhereverTheFirstCharacterOutsideAsciiFalls) {
  for (std::size_t ascii = 0; ascii <= 24; ++ascii) {
    const std::string before(ascii, 'a');
    EXPECT_TRUE(base::IsUtf8RatherThanCp932(before + "山田 太郎\r\n")) << ascii;
    EXPECT_FALSE(base::IsUtf8RatherThanCp932(before + Sjis("山田 太郎\r\n"))) << ascii;
    EXPECT_FALSE(base::IsUtf8RatherThanCp932(before + "\xe3\x81")) << ascii;
    EXPECT_FALSE(base::IsUtf8RatherThanCp932("山田 太郎\r\n" + before + "\xe3\x81")) << ascii;
    EXPECT_FALSE(base::IsUtf8RatherThanCp932(Sjis("山田") + before + "山田 太郎\r\n")) << ascii;
  }
}

}  // namespace
