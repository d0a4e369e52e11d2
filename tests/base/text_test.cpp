#include "base/text.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "base/errors.h"
#include "support/sjis.h"

using testing_support::Sjis;

namespace {

TEST(TagSearch, FindsTagsOnlyAtCharacterBoundaries) {
  // "コ" is 0x83 0x52: its second byte is an "R" that is no tag.
  const std::string hiddenR = Sjis("コ") + "]";
  ASSERT_EQ(hiddenR, "\x83R]");
  EXPECT_FALSE(platform::ContainsTag(hiddenR, "R]"));
  EXPECT_TRUE(platform::ContainsTag("a" + hiddenR + "R]", "R]"));
  EXPECT_EQ(platform::FindTag("xx" + hiddenR + "R]", "R]"), 5u);

  const std::string hiddenBracket = Sjis("‐") + "Q";  // "‐" is 0x81 0x5D
  EXPECT_FALSE(platform::ContainsTag(hiddenBracket, "]Q"));
  EXPECT_FALSE(platform::ContainsTag(hiddenBracket, "]"));

  // A lead byte at the very end stands alone and does not swallow anything.
  EXPECT_FALSE(platform::ContainsTag("ab\x83", "R]"));
  EXPECT_TRUE(platform::StartsWithTag("[Q1R]", "[Q"));
  EXPECT_FALSE(platform::StartsWithTag("[q1R]", "[Q"));
  EXPECT_FALSE(platform::StartsWithTag(" [Q", "[Q"));
}

struct ConversionCase {
  const char* text;
  bool ok;
  std::int32_t value;
};

TEST(WholeNumberConversion, AcceptsAndRefusesTheDocumentedForms) {
  const ConversionCase cases[] = {
      {"1", true, 1},
      {"0", true, 0},
      {"  1", true, 1},
      {"+7", true, 7},
      {"-12", true, -12},
      {"007", true, 7},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN},
      {"$1F", true, 31},
      {"x1f", true, 31},
      {"X10", true, 16},
      {"0x10", true, 16},
      {"0X10", true, 16},
      {"-$10", true, -16},
      {"$7FFFFFFF", true, 2147483647},
      {"$FFFFFFFF", true, -1},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"$100000000", false, 0},
      {"99999999999999999999", false, 0},
      {"", false, 0},
      {" ", false, 0},
      {"1 ", false, 0},
      {"1.0", false, 0},
      {"+", false, 0},
      {"-", false, 0},
      {"+ 1", false, 0},
      {"$", false, 0},
      {"0x", false, 0},
      {"x", false, 0},
      {"1e3", false, 0},
      {"\t1", false, 0},
      {"１", false, 0},
      {"$G", false, 0},
  };
  for (const ConversionCase& c : cases) {
    std::int32_t value = 12345;
    EXPECT_EQ(platform::TryStrToInt(c.text, value), c.ok) << '"' << c.text << '"';
    if (c.ok) {
      EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
  }
  std::int32_t ignored = 0;
  EXPECT_FALSE(platform::TryStrToInt(std::string("1\0", 2), ignored)) << "a NUL byte is no digit";
}

TEST(WholeNumberConversion, FailureCarriesTheTextInItsMessage) {
  try {
    platform::StrToInt("1.5");
    FAIL() << "no error raised";
  } catch (const platform::ConvertError& error) {
    EXPECT_EQ(error.message(), Sjis("'1.5' は整数ではありません"));
  }
}

TEST(ReplaceFirstIgnoreCase, ReplacesOnlyTheFirstOccurrence) {
  EXPECT_EQ(platform::ReplaceFirstIgnoreCase("[R]abc[R]", "[R]", ""), "abc[R]");
  EXPECT_EQ(platform::ReplaceFirstIgnoreCase("x[r]y", "[R]", "-"), "x-y");
  EXPECT_EQ(platform::ReplaceFirstIgnoreCase("[T]", "[T]", ""), "");
  EXPECT_EQ(platform::ReplaceFirstIgnoreCase("none", "[T]", ""), "none");
  // 0x83 0x5B is one double-byte character, so the "[" is no tag start.
  EXPECT_EQ(platform::ReplaceFirstIgnoreCase("\x83[R]", "[R]", ""), "\x83[R]");
}

TEST(Formatting, DecimalAndRepeatedCharacters) {
  EXPECT_EQ(platform::IntToStr(0), "0");
  EXPECT_EQ(platform::IntToStr(-42), "-42");
  EXPECT_EQ(platform::IntToStr(200000000000LL), "200000000000");
  EXPECT_EQ(platform::StringOfChar(' ', 3), "   ");
  EXPECT_EQ(platform::StringOfChar(' ', 0), "");
}

}  // namespace
