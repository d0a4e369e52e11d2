// An answer's key made in pieces: whatever the pieces' size, the key NFKC and trimming give the whole
// answer, and the hash and comparison made from the pieces agree with it.
#include "tally/answer_key.h"

#include <gtest/gtest.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include <string>
#include <vector>

#include "base/cp932.h"
#include "support/sjis.h"

namespace {

using testing_support::Sjis;

// Repeats the UTF-8 text before Sjis converts it, so a character of several bytes is always
// repeated whole. Zero times gives an empty string.
std::string Repeated(const std::string& text, std::size_t times) {
  std::string repeated;
  for (std::size_t i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// The key made of the whole answer at once: decoded, normalised and trimmed.
std::u16string WholeKey(const std::string& cp932) {
  // One unit per byte is enough room, since a CP932 character of one or two bytes becomes a single
  // UTF-16 unit. The next line cuts the buffer to the count really written.
  std::u16string units(cp932.size(), u'\0');
  units.resize(base::Utf16FromCp932(cp932, units.data()));
  // ICU functions do nothing when handed a status that already holds a failure, so the single
  // check after normalize covers both calls.
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
  // The false makes the UnicodeString a read-only alias of the buffer, which has no terminator it
  // may rely on; units must outlive it. The normalised result is a string of its own.
  const icu::UnicodeString normal =
      nfkc->normalize(icu::UnicodeString(false, units.data(), static_cast<int32_t>(units.size())), status);
  EXPECT_TRUE(U_SUCCESS(status));
  // Trimming comes after NFKC, which can itself produce spaces. "¨" becomes a space and a
  // combining mark: at the start that space is trimmed, at the end the mark shields it and it
  // stays.
  std::u16string key(normal.getBuffer(), static_cast<std::size_t>(normal.length()));
  while (!key.empty() && u_isUWhiteSpace(key.back())) key.pop_back();
  std::size_t begin = 0;
  while (begin < key.size() && u_isUWhiteSpace(key[begin])) ++begin;
  // For an answer of white space alone the first loop has emptied the key, so begin is 0 and the
  // result is empty.
  return key.substr(begin);
}

struct KeyCase {
  const char* what;
  std::string answer;  // CP932
};

// gtest prints a parameter through this when a test fails; the label reads better than CP932
// bytes. It must stay in the namespace of the type to be found.
void PrintTo(const KeyCase& key, std::ostream* out) { *out << key.what; }

// The long runs matter most for small pieces: 200 squared words grow to 1000 characters, and 300
// voiced marks hang on one kana, so text that belongs together spans many pieces.
const std::vector<KeyCase>& KeyCases() {
  static const std::vector<KeyCase> cases = {
      {"half-width voiced marks join the kana before them", Sjis("ｶﾞｯﾂ ﾊﾞﾅﾅ ﾊﾟﾝ")},
      {"a squared word becomes five characters", Sjis("㌶㍉㌔")},
      {"the ideographic space at both ends", Sjis("　　カレー　ライス　　")},
      {"white space of every kind at both ends and inside", Sjis("\t \r\n　カ\t レー\n　 \t")},
      {"only white space", Sjis("　 \t　")},
      {"marks that become a space and a combining mark, at the start and at the end", Sjis("¨´゛カ゜¨")},
      {"plain ASCII", "ordinary answer 123"},
      {"full-width letters and digits", Sjis("ＡＢＣ　１２３")},
      {"bytes that are no character: a lone lead byte inside and at the end",
       "a\x81\x0a"
       "b\x81"},
      {"a long run of voiced marks after one kana", Sjis("ｶ" + Repeated("ﾞ", 300) + "ｷ")},
      {"a long run of squared words", Sjis(Repeated("㌶", 200))},
      {"a long run of white space inside", Sjis("a" + Repeated("　", 150) + Repeated(" ", 150) + "b")},
      {"a long run of white space at the end", Sjis("ｶﾞ" + Repeated("　 ", 200))},
      {"empty", ""},
  };
  return cases;
}

class AnswerKeyPieces : public testing::TestWithParam<KeyCase> {};

TEST_P(AnswerKeyPieces, EqualsTheKeyMadeWhole) {
  const std::string& answer = GetParam().answer;
  const std::u16string whole = WholeKey(answer);
  // A piece larger than the answer's length in bytes holds all of it at once; the added 1 keeps
  // the size above zero for the empty answer.
  tally::AnswerKeys wholeKeys(answer.size() + 1);
  // The hash from the single piece is the reference: no value is written down, only that every
  // piece size must give the same one.
  const std::uint64_t hash = wholeKeys.hashOf(answer);
  EXPECT_EQ(wholeKeys.keyOf(answer), whole);
  // With pieces of 1 unit a half-width kana and its voiced mark are always split, so ｶﾞ comes out
  // as ガ only if the join is made across the boundary.
  for (const std::size_t pieceUnits : {1, 2, 3, 5, 7, 64}) {
    tally::AnswerKeys keys(pieceUnits);
    EXPECT_EQ(keys.keyOf(answer), whole) << "pieces of " << pieceUnits;
    EXPECT_EQ(keys.hashOf(answer), hash) << "pieces of " << pieceUnits;
    EXPECT_TRUE(keys.sameKey(answer, answer)) << "pieces of " << pieceUnits;
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, AnswerKeyPieces, testing::ValuesIn(KeyCases()),
                         [](const testing::TestParamInfo<KeyCase>& info) {
                           return "case" + std::to_string(info.index);
                         });

// Two CP932 answers and whether their keys are equal, which can hold for answers of different
// bytes and lengths.
struct PairCase {
  const char* what;
  std::string a;
  std::string b;
  bool same;
};

void PrintTo(const PairCase& pair, std::ostream* out) { *out << pair.what; }

class AnswerKeyComparison : public testing::TestWithParam<PairCase> {};

TEST_P(AnswerKeyComparison, ComparesAsTheKeysMadeWholeDo) {
  const PairCase& pair = GetParam();
  // Checks the table itself first: if the flag disagrees with the keys made whole, the test stops
  // before blaming the comparison in pieces.
  ASSERT_EQ(WholeKey(pair.a) == WholeKey(pair.b), pair.same);
  // Each size is spelled as std::size_t because a braced list in a range-for needs one type
  // throughout; a plain 1 beside kPieceUnits would not compile.
  for (const std::size_t pieceUnits :
       {std::size_t{1}, std::size_t{2}, std::size_t{7}, tally::AnswerKeys::kPieceUnits}) {
    tally::AnswerKeys keys(pieceUnits);
    EXPECT_EQ(keys.sameKey(pair.a, pair.b), pair.same) << "pieces of " << pieceUnits;
    // Asked both ways round, since the shorter key or the more compact spelling may then be on
    // either side.
    EXPECT_EQ(keys.sameKey(pair.b, pair.a), pair.same) << "pieces of " << pieceUnits;
    // Hashes are compared only for equal keys. Different keys may share a hash, so nothing is
    // claimed about them.
    if (pair.same) {
      EXPECT_EQ(keys.hashOf(pair.a), keys.hashOf(pair.b)) << "pieces of " << pieceUnits;
    }
  }
}

// The pairs run out of step: 50 squared words are 50 units against 250 for the same words spelled
// out, so equal keys do not come from equal pieces. Forty カレー against forty-one agree until one
// side ends, and the rest must count as a difference, whereas left-over white space must not.
INSTANTIATE_TEST_SUITE_P(
    Pairs, AnswerKeyComparison,
    testing::Values(
        PairCase{"half-width and full-width kana", Sjis("ｶﾞｯﾂ"), Sjis("ガッツ"), true},
        PairCase{"a squared word and its letters", Sjis(Repeated("㌶", 50)), Sjis(Repeated("ヘクタール", 50)), true},
        PairCase{"white space at the ends", Sjis("　カレー\t"), Sjis("カレー"), true},
        PairCase{"one is the other's start", Sjis(Repeated("カレー", 40)), Sjis(Repeated("カレー", 41)), false},
        PairCase{"white space inside differs", Sjis("カ レー"), Sjis("カレー"), false},
        PairCase{"a voiced mark far from the start", Sjis(Repeated("ｶ", 30) + "ﾞ"), Sjis(Repeated("ｶ", 29) + "ガ"),
                 true},
        PairCase{"the last character differs after a long run", Sjis(Repeated("㌶", 40) + "a"),
                 Sjis(Repeated("㌶", 40) + "b"), false},
        PairCase{"only white space and nothing", Sjis("　 "), "", true}),
    [](const testing::TestParamInfo<PairCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace

namespace {

// The flag is tested against both the byte check and the key made whole, so a wrong expectation in
// the table fails too.
struct BlankCase {
  const char* what;
  std::string answer;  // CP932
  bool blank;
};

void PrintTo(const BlankCase& blank, std::ostream* out) { *out << blank.what; }

class BlankAnswer : public testing::TestWithParam<BlankCase> {};

// Blank is what has an empty key, told from the bytes alone.
TEST_P(BlankAnswer, IsAnAnswerWhoseKeyIsEmpty) {
  const BlankCase& blank = GetParam();
  EXPECT_EQ(tally::IsBlankAnswer(blank.answer), blank.blank);
  // Ties the shortcut to the full route: an answer called blank must have nothing left after NFKC
  // and trimming, and any other must keep something.
  EXPECT_EQ(WholeKey(blank.answer).empty(), blank.blank);
}

// The broken bytes all count as text: " \x81" starts with a space, but the cut-off lead byte after
// it still leaves a key that is not empty.
INSTANTIATE_TEST_SUITE_P(
    Answers, BlankAnswer,
    testing::Values(BlankCase{"nothing", "", true}, BlankCase{"spaces and tabs", " \t \r", true},
                    BlankCase{"ideographic spaces", Sjis("　　"), true},
                    BlankCase{"both kinds mixed", Sjis(" 　\t　"), true},
                    BlankCase{"a letter among spaces", Sjis("　a "), false},
                    // 0x40 is "@" unless it trails a lead byte: 0x81 0x40 is a space, 0x82 0x40 no character.
                    BlankCase{"a lone trail byte", "\x40", false},
                    BlankCase{"a lead byte before 0x40 that is no space", "\x82\x40", false},
                    BlankCase{"a lead byte cut off at the end", " \x81", false},
                    BlankCase{"a full-width letter", Sjis("Ａ"), false}),
    [](const testing::TestParamInfo<BlankCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
