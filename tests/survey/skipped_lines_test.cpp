// The check of a definition as it is read: the lines that look like a question or a choice but that the
// reading passes over, and never a line it takes.
#include "survey/skipped_lines.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/sjis.h"
#include "survey/definition.h"

using survey::SkipReason;
using testing_support::Sjis;

namespace {

// An expected entry, written in UTF-8 so that the table stays legible. The test converts the text
// to Shift-JIS before comparing, because the check hands back lines in that encoding.
struct Skipped {
  std::size_t number;
  std::string text;  // readable
  SkipReason reason;
};

// One definition and what the check must list for it, in file order. An empty list claims that
// nothing at all is reported.
struct SkippedCase {
  const char* what;
  std::vector<std::string> lines;  // readable
  std::vector<Skipped> skipped;
};

// Ends every line with CR LF, the last one too, so an empty string in a case stands for an empty
// line and still moves the numbering on by one.
std::string FileOf(const std::vector<std::string>& lines) {
  std::string file;
  for (const std::string& line : lines) file += Sjis(line) + "\r\n";
  return file;
}

std::vector<SkippedCase> Cases() {
  std::vector<std::string> eleven = {"題", "説明", ""};
  for (int q = 1; q <= 11; ++q) eleven.push_back("[T]問" + std::to_string(q));
  eleven.push_back("十一問目の選択肢");
  return {
      {"a full-width tag after the empty line that ended the choices",
       {"題", "説明", "", "[R]昼食は？", "A", "", "［Ｒ］次の質問", "［ｃ］小文字"},
       {{7, "［Ｒ］次の質問", SkipReason::TagForm}, {8, "［ｃ］小文字", SkipReason::TagForm}}},
      {"tags in lower case or after half- or full-width spaces before the first question",
       {"題", "説明", "", "[r]小文字", " [R]空白", "　[C]全角空白", "\t[T]タブ", "[T]本物"},
       {{4, "[r]小文字", SkipReason::TagForm},
        {5, " [R]空白", SkipReason::TagForm},
        {6, "　[C]全角空白", SkipReason::TagForm},
        {7, "\t[T]タブ", SkipReason::TagForm}}},
      {"a line right after a question's choices is a choice, whatever it looks like",
       {"題", "説明", "", "[R]q", "［Ｒ］全角", "[r]小文字"},
       {}},
      {"a sixth and seventh choice, then lines after an empty line",
       {"題", "説明", "", "[C]q", "1", "2", "3", "4", "5", "6", "7", "", "8", "[T]感想"},
       {{10, "6", SkipReason::ExtraChoice}, {11, "7", SkipReason::ExtraChoice}, {13, "8", SkipReason::AfterEmptyLine}}},
      {"lines after a free-text question",
       {"題", "説明", "", "[T]感想", "よい", "わるい", "[R]次"},
       {{5, "よい", SkipReason::AfterFreeText}, {6, "わるい", SkipReason::AfterFreeText}}},
      {"an eleventh question and its lines",
       eleven,
       {{14, "[T]問11", SkipReason::ExtraQuestion}, {15, "十一問目の選択肢", SkipReason::ExtraQuestion}}},
      {"a tag on line 3, lines 1 and 2 taken whole",
       {"[R]題", "[C]説明", "[T]三行目", "[R]q"},
       {{3, "[T]三行目", SkipReason::LineThree}}},
      {"line 3 holds anything else", {"題", "説明", "メモ", "[R]q"}, {}},
      {"a line before the first question",
       {"題", "説明", "", "説明の続き", "[R]q"},
       {{4, "説明の続き", SkipReason::BeforeQuestions}}},
      {"lines of spaces are not told of", {"題", "説明", "", "[T]q", "  ", "　", ""}, {}},
      {"a bracket that is the second byte of a character is no tag",
       {"題", "説明", "", "[T]q", "ーR]x"},  // "ー" is 0x81 0x5B
       {{5, "ーR]x", SkipReason::AfterFreeText}}},
      {"Ctrl-Z at a line's start ends the file", {"題", "説明", "", "[T]q", "\x1a", "[r]x"}, {}},
  };
}

TEST(SkippedLines, TableOfSkippedLines) {
  for (const SkippedCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    std::vector<survey::SkippedLine> expected;
    // Only the text needs converting; FileOf has put the definition's own lines through the same
    // conversion, so both sides hold the same bytes.
    for (const Skipped& s : c.skipped) expected.push_back({s.number, Sjis(s.text), s.reason});
    // Compares whole lists, so a missing entry, an extra one or a changed order fails as much as a
    // wrong reason does.
    EXPECT_EQ(survey::SkippedLines(FileOf(c.lines)), expected);
  }
}

TEST(SkippedLines, ADefinitionSavedAsUtf8IsCheckedInShiftJis) {
  // The literals are UTF-8, as an editor saving UTF-8 leaves them.
  const std::string utf8 = "題\r\n説明\r\n\r\n[R]昼食は？\r\nA\r\n\r\n［Ｒ］次の質問\r\n";
  // The input is UTF-8 but the text expected back is Shift-JIS, so comparing with the raw literal
  // would fail.
  const std::vector<survey::SkippedLine> expected = {{7, Sjis("［Ｒ］次の質問"), SkipReason::TagForm}};
  EXPECT_EQ(survey::SkippedLines(utf8), expected);
}

TEST(SkippedLines, NoticeNamesTheLineAndWhy) {
  EXPECT_EQ(survey::SkippedLineNotice({7, Sjis("［Ｒ］次"), SkipReason::TagForm}),
            Sjis("7行目：「［Ｒ］次」は質問になりません。質問の行は半角大文字の [R] [C] [T] で行の先頭から書きます。"));
  // The wording after the quoted line depends on the reason, so the two notices here cover two of
  // the reasons.
  EXPECT_EQ(survey::SkippedLineNotice({12, Sjis("6"), SkipReason::ExtraChoice}),
            Sjis("12行目：「6」は読まれません。選択肢は1問に5つまでです。"));
}

TEST(SkippedLines, ALongLineIsKeptByItsStartAndItsEnd) {
  // The two characters in the middle lie beyond the first 20 and before the last 19, so they must
  // vanish from the shortened text. Three million more bytes must not change the result.
  const std::string line = std::string(30, 'a') + "途中" + std::string(3'000'000, 'z');
  // 20 characters of the start, the ellipsis and 19 of the end make 40 characters. The same value
  // serves the UTF-8 file below, whose line differs only in having 30 z's.
  const std::vector<survey::SkippedLine> expected = {
      {5, Sjis(std::string(20, 'a') + "…" + std::string(19, 'z')), SkipReason::AfterFreeText}};
  EXPECT_EQ(survey::SkippedLines(FileOf({"題", "説明", "", "[T]q", line})), expected);
  // Saved as UTF-8, the line is looked at in CP932 and kept short the same way.
  const std::string utf8 = "t\r\nd\r\n\r\n[T]q\r\n" + std::string(30, 'a') + "途中" + std::string(30, 'z') + "\r\n";
  EXPECT_EQ(survey::SkippedLines(utf8), expected);
}

// Random definitions of lines that are questions, choices and look-alikes: blanking every line the check
// lists leaves what the reading takes as it was, so no listed line is one the reading takes.
TEST(SkippedLines, NeverListsALineTheReadingTakes) {
  // These are already CP932 bytes, so the file is joined directly and not through FileOf, which
  // would convert them twice. The empty line appears twice among the 17 pieces to come up more
  // often, and "\r" makes a line ending in CR LF.
  const std::vector<std::string> pieces = {
      "[R]q", "[C]q",       "[T]q",         "",   "",    "a",  "b", Sjis("選択肢"), Sjis("［Ｒ］x"), "[r]y", " [T]z",
      "  ",   Sjis("ーR]"), Sjis("　[C]w"), "\r", "[R]", "[T]"};
  // A fixed seed repeats the same definitions on each run with the same library, so the round
  // number in a failure message is enough to find the case again.
  std::mt19937 random(42);
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::string> lines;
    const int count = std::uniform_int_distribution<int>(0, 60)(random);
    for (int n = 0; n < count; ++n) {
      lines.push_back(pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)]);
    }
    std::string file;
    for (const std::string& line : lines) file += line + "\n";
    const std::vector<survey::SkippedLine> skipped = survey::SkippedLines(file);

    std::string blanked;
    // Index of the first listed entry not yet met. Lines and entries are walked side by side,
    // which works only while the entries' numbers rise.
    std::size_t next = 0;
    for (std::size_t number = 1; number <= lines.size(); ++number) {
      const bool listed = next < skipped.size() && skipped[next].number == number;
      if (listed) ++next;
      ASSERT_FALSE(listed && number < 3) << "round " << round;
      blanked += (listed ? std::string() : lines[number - 1]) + "\n";
    }
    // An entry that is out of order, repeated or past the last line is never matched and holds
    // next back: for numbers 5, 4 it stops at 1, not 2.
    ASSERT_EQ(next, skipped.size()) << "round " << round << ": listed out of order";
    std::string original = file;
    ASSERT_EQ(survey::ParseSurvey(blanked), survey::ParseSurvey(original)) << "round " << round << ":\n" << file;
  }
}

}  // namespace
