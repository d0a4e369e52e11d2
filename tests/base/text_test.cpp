#include "base/text.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "base/errors.h"
#include "support/sjis.h"
#include "support/whole_numbers.h"

using testing_support::Sjis;

namespace {

// Tags further into a line, which must start at a character boundary, are the answer walk's (its tests
// hide "R]" in a double-byte character).
TEST(TagSearch, ATagAtTheStartIsCaseSensitiveAndFirst) {
  EXPECT_TRUE(base::StartsWithTag("[Q1R]", "[Q"));
  EXPECT_FALSE(base::StartsWithTag("[q1R]", "[Q"));
  EXPECT_FALSE(base::StartsWithTag(" [Q", "[Q"));
}

TEST(WholeNumberConversion, AcceptsAndRefusesTheDocumentedForms) {
  for (const testing_support::WholeNumberCase& c : testing_support::WholeNumberCases()) {
    std::int32_t value = 12345;
    EXPECT_EQ(base::TryStrToInt(c.text, value), c.ok) << '"' << c.text << '"';
    if (c.ok) {
      EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
  }
  std::int32_t ignored = 0;
  EXPECT_FALSE(base::TryStrToInt(std::string("1\0", 2), ignored)) << "a NUL byte is no digit";
}

TEST(WholeNumberConversion, FailureCarriesTheTextInItsMessage) {
  try {
    base::StrToInt("1.5");
    FAIL() << "no error raised";
  } catch (const base::ConvertError& error) {
    EXPECT_EQ(error.message(), Sjis("'1.5' は整数ではありません"));
  }
}

TEST(WholeNumberConversion, ALongTextIsQuotedByItsFirstAndLastCharacters) {
  const auto message = [](const std::string& text) {
    try {
      base::StrToInt(text);
    } catch (const base::ConvertError& error) {
      return error.message();
    }
    return std::string("no error raised");
  };
  const std::string a = Sjis("あ");
  const auto repeat = [](const std::string& s, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
  };
  constexpr std::size_t kHalf = base::ConvertError::kMaxQuotedChars / 2;
  // As many characters as are quoted whole, double-byte ones among them.
  const std::string whole = std::string("1").append(repeat(a, 2 * kHalf - 2)).append("2");
  EXPECT_EQ(message(whole), "'" + whole + Sjis("' は整数ではありません"));
  // One more: the middle goes, never half a character.
  const std::string longer = std::string("1").append(repeat(a, 2 * kHalf - 1)).append("2");
  EXPECT_EQ(message(longer),
            "'1" + repeat(a, kHalf - 1) + Sjis("…") + repeat(a, kHalf - 1) + Sjis("2' は整数ではありません"));
  const std::string huge(10u << 20, '7');
  EXPECT_EQ(message(huge),
            "'" + std::string(kHalf, '7') + Sjis("…") + std::string(kHalf, '7') + Sjis("' は整数ではありません"));
}

TEST(ShortenInMiddle, KeepsWholeCharactersOfTheStartAndTheEndAroundTheMark) {
  const std::string mark = Sjis("…");
  struct Case {
    std::string text;
    std::size_t maxChars;
    std::string shortened;
  };
  const Case cases[] = {
      {"a.ans", 11, "a.ans"},
      {"PC-3A-6.ans", 11, "PC-3A-6.ans"},                               // exactly the room: whole
      {Sjis("回答①-山田.ans"), 10, Sjis("回答①-山田.ans")},             // ten characters in 16 bytes
      {std::string(251, 'x') + ".ans", 11, "xxxxx" + mark + "x.ans"},   // 255 bytes, the most a name has
      {std::string(251, 'x') + ".ans", 12, "xxxxxx" + mark + "x.ans"},  // the start keeps the odd one
      // Double-byte characters whose second byte is a "\" (表, ソ) or a lead byte (モ): never halved.
      {Sjis("令和６年度_保護者アンケート_第３回_山田太郎.ans"), 11, Sjis("令和６年度…郎.ans")},
      {Sjis("a表表表表表表表表表表表ソ.ans"), 11, Sjis("a表表表表…ソ.ans")},
      {Sjis("モ表ｱモ表ｱモ表ｱ.ans"), 7, Sjis("モ表ｱ…ans")},
      {"abc", 1, mark},
      {"abc", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text) + " in " + std::to_string(c.maxChars));
    const std::string shortened = base::ShortenInMiddle(c.text, c.maxChars, mark);
    EXPECT_EQ(shortened, c.shortened);
    EXPECT_LE(base::CharCount(shortened), c.maxChars);
  }
}

TEST(CharCount, ADoubleByteCharacterCountsOnce) {
  EXPECT_EQ(base::CharCount(""), 0u);
  EXPECT_EQ(base::CharCount(Sjis("a表ｱ…")), 4u);
  EXPECT_EQ(base::CharCount("a\x95"), 2u);  // a lead byte at the end counts alone
}

TEST(ReplaceFirstIgnoreCase, ReplacesOnlyTheFirstOccurrence) {
  EXPECT_EQ(base::ReplaceFirstIgnoreCase("[R]abc[R]", "[R]", ""), "abc[R]");
  EXPECT_EQ(base::ReplaceFirstIgnoreCase("x[r]y", "[R]", "-"), "x-y");
  EXPECT_EQ(base::ReplaceFirstIgnoreCase("[T]", "[T]", ""), "");
  EXPECT_EQ(base::ReplaceFirstIgnoreCase("none", "[T]", ""), "none");
  // 0x83 0x5B is one double-byte character, so the "[" is no tag start.
  EXPECT_EQ(base::ReplaceFirstIgnoreCase("\x83[R]", "[R]", ""), "\x83[R]");
}

TEST(Formatting, DecimalAndRepeatedCharacters) {
  EXPECT_EQ(base::IntToStr(0), "0");
  EXPECT_EQ(base::IntToStr(-42), "-42");
  EXPECT_EQ(base::IntToStr(200000000000LL), "200000000000");
  EXPECT_EQ(base::StringOfChar(' ', 3), "   ");
  EXPECT_EQ(base::StringOfChar(' ', 0), "");
}

}  // namespace
