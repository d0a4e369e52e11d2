// Strict UTF-8 a character at a time: what is a character, why a sequence is none, where steps fall and
// where a text is cut.
#include "base/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using base::Utf8Fault;

struct Sequence {
  const char* what;
  std::string bytes;
  Utf8Fault fault;
  char32_t value;  // of a character
};

const Sequence kSequences[] = {
    {"NUL", std::string(1, '\0'), Utf8Fault::kNone, 0},
    {"U+007F, the last of one byte", "\x7f", Utf8Fault::kNone, 0x7F},
    {"U+0080, the first of two bytes", "\xc2\x80", Utf8Fault::kNone, 0x80},
    {"U+07FF, the last of two bytes", "\xdf\xbf", Utf8Fault::kNone, 0x7FF},
    {"U+0800, the first of three bytes", "\xe0\xa0\x80", Utf8Fault::kNone, 0x800},
    {"あ", "\xe3\x81\x82", Utf8Fault::kNone, 0x3042},
    {"U+D7FF, the last before the surrogates", "\xed\x9f\xbf", Utf8Fault::kNone, 0xD7FF},
    {"U+E000, the first after the surrogates", "\xee\x80\x80", Utf8Fault::kNone, 0xE000},
    {"U+FFFF, the last of three bytes", "\xef\xbf\xbf", Utf8Fault::kNone, 0xFFFF},
    {"U+10000, the first of four bytes", "\xf0\x90\x80\x80", Utf8Fault::kNone, 0x10000},
    {"U+10FFFF, the last", "\xf4\x8f\xbf\xbf", Utf8Fault::kNone, 0x10FFFF},
    {"overlong NUL in two bytes", "\xc0\x80", Utf8Fault::kOverlong, 0},
    {"overlong U+007F from C1", "\xc1\xbf", Utf8Fault::kOverlong, 0},
    {"overlong '/' in three bytes", "\xe0\x80\xaf", Utf8Fault::kOverlong, 0},
    {"overlong U+07FF in three bytes", "\xe0\x9f\xbf", Utf8Fault::kOverlong, 0},
    {"overlong NUL in four bytes", "\xf0\x80\x80\x80", Utf8Fault::kOverlong, 0},
    {"overlong U+FFFF in four bytes", "\xf0\x8f\xbf\xbf", Utf8Fault::kOverlong, 0},
    {"the surrogate U+D800", "\xed\xa0\x80", Utf8Fault::kSurrogate, 0},
    {"the surrogate U+DFFF", "\xed\xbf\xbf", Utf8Fault::kSurrogate, 0},
    {"U+110000 from F4", "\xf4\x90\x80\x80", Utf8Fault::kBeyondUnicode, 0},
    {"the lead byte F5", "\xf5\x80\x80\x80", Utf8Fault::kBeyondUnicode, 0},
    {"the lead byte F7", "\xf7\xbf\xbf\xbf", Utf8Fault::kBeyondUnicode, 0},
    {"a continuation byte alone", "\x80", Utf8Fault::kNoLead, 0},
    {"the last continuation byte alone", "\xbf", Utf8Fault::kNoLead, 0},
    {"the old five-byte lead F8", "\xf8\x88\x80\x80\x80", Utf8Fault::kNoLead, 0},
    {"FE", "\xfe", Utf8Fault::kNoLead, 0},
    {"FF", "\xff", Utf8Fault::kNoLead, 0},
    {"a lead byte then ASCII",
     "\xc3"
     "A",
     Utf8Fault::kTruncated, 0},
    {"a lead byte then another lead byte", "\xe3\xe3\x81\x82", Utf8Fault::kTruncated, 0},
};

TEST(Utf8Decode, TellsEachCharacterAndWhyABadSequenceIsNone) {
  for (const Sequence& s : kSequences) {
    SCOPED_TRACE(s.what);
    const base::Utf8Decoded c = base::DecodeUtf8(s.bytes, 0);
    EXPECT_EQ(c.fault, s.fault);
    EXPECT_EQ(c.valid(), s.fault == Utf8Fault::kNone);
    EXPECT_EQ(c.value, s.value);
    EXPECT_EQ(c.length, c.valid() ? s.bytes.size() : 1);
    EXPECT_EQ(base::Utf8CharacterAt(s.bytes, 0), c.valid() ? s.bytes.size() : 0);
    // Whole, or not, wherever it stands: after ASCII passed over a word at a time, before more.
    EXPECT_EQ(base::IsUtf8(s.bytes), c.valid());
    EXPECT_EQ(base::IsUtf8("0123456789" + s.bytes + "0123456789"), c.valid());
    EXPECT_EQ(base::DecodeUtf8("ab" + s.bytes, 2).fault, s.fault);
    // And a character is written back as the very bytes it was read from.
    if (c.valid()) {
      EXPECT_EQ(base::Utf8Of(c.value), s.bytes);
    }
  }
}

// Every character of two bytes or more, cut after each of its bytes but the last: by the text's end, or by
// ASCII, which then is a character of its own.
TEST(Utf8Decode, CharacterCutShortAtEachPosition) {
  for (const Sequence& s : kSequences) {
    if (s.fault != Utf8Fault::kNone) continue;
    for (std::size_t cut = 1; cut < s.bytes.size(); ++cut) {
      SCOPED_TRACE(std::string(s.what) + ", cut after byte " + std::to_string(cut));
      const std::string start = s.bytes.substr(0, cut);
      EXPECT_EQ(base::DecodeUtf8(start, 0).fault, Utf8Fault::kTruncated);
      EXPECT_FALSE(base::IsUtf8(start));
      EXPECT_FALSE(base::IsUtf8("0123456789" + start));
      const std::string followed = start + "A";
      const base::Utf8Decoded c = base::DecodeUtf8(followed, 0);
      EXPECT_EQ(c.fault, Utf8Fault::kTruncated);
      EXPECT_EQ(c.length, 1u);
      EXPECT_EQ(base::DecodeUtf8(followed, cut).value, U'A');
    }
  }
}

// Every code point in its shortest form (as Utf8Of writes it) decodes to itself; every surrogate is refused.
TEST(Utf8Decode, EveryCodePoint) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    const std::string bytes = base::Utf8Of(c);
    const base::Utf8Decoded decoded = base::DecodeUtf8(bytes, 0);
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    if (decoded.valid() == surrogate || (!surrogate && (decoded.value != c || decoded.length != bytes.size()))) {
      ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c);
      return;
    }
  }
}

// The steps over a text: a character at a time, a bad byte alone, so that a good character after a bad one
// is never swallowed.
TEST(Utf8Steps, BadBytesStandAlone) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::size_t> boundaries;
  };
  const Case cases[] = {
      {"ASCII and characters of each length", "aé\xe3\x81\x82\xf0\x9f\x98\x80", {1, 3, 6, 10}},
      {"a character cut short, then a whole one", "\xe3\x81\xe3\x81\x82", {1, 2, 5}},
      {"stray continuation bytes",
       "\x80\xbf"
       "a",
       {1, 2, 3}},
      {"an overlong form: each of its bytes alone", "\xc0\xaf", {1, 2}},
      {"a surrogate: each of its bytes alone", "\xed\xa0\x80", {1, 2, 3}},
      {"CP932 あい", "\x82\xa0\x82\xa2", {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::size_t> boundaries;
    for (std::size_t at = 0; at < c.text.size();) boundaries.push_back(at = base::NextUtf8Boundary(c.text, at));
    EXPECT_EQ(boundaries, c.boundaries);
  }
}

TEST(Utf8Steps, AsciiEndFindsTheFirstByteOutsideAscii) {
  for (std::size_t before = 0; before <= 17; ++before) {
    const std::string ascii(before, 'a');
    EXPECT_EQ(base::AsciiEnd(ascii + "\xe3\x81\x82" + ascii, 0), before);
    EXPECT_EQ(base::AsciiEnd(ascii, 0), before);
    EXPECT_EQ(base::AsciiEnd("\x80" + ascii + "\x80", 1), before + 1);
  }
}

TEST(Utf8Cut, LongestStartWithinTheBytesThatSplitsNoCharacter) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t most;
    std::size_t kept;
  };
  const Case cases[] = {
      {"fits whole", "あい", 6, 6},
      {"fits whole with room to spare", "あい", 100, 6},
      {"nothing", "あい", 0, 0},
      {"on a boundary", "あいう", 6, 6},
      {"inside a character: before it", "あいう", 5, 3},
      {"just after a lead byte: before it", "あいう", 4, 3},
      {"less than the first character", "あ", 2, 0},
      {"four bytes, cut inside", "a\xf0\x9f\x98\x80", 4, 1},
      {"ASCII", "abcdef", 3, 3},
      {"stray continuation bytes are cut as single bytes", "\x80\x80\x80\x80", 2, 2},
      {"a cut-short character's bytes as single bytes", "\xe3\x81\xe3\x81\x82", 3, 2},
      {"CP932 bytes as single bytes", "\x82\xa0\x82\xa2", 3, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(base::Utf8PrefixWithin(c.text, c.most), c.kept) << c.what;
  }
}

}  // namespace
