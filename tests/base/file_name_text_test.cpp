#include "base/file_name_text.h"

#include <gtest/gtest.h>

#include "support/sjis.h"

namespace {

using testing_support::Sjis;

TEST(FileNameForWindow, Utf8ConvertedCp932AsItIsAnythingElseWithQuestionMarks) {
  struct Case {
    std::string onDisk;
    std::string shown;
  };
  const Case cases[] = {
      // UTF-8: each character in CP932, or "?" for one CP932 lacks.
      {"PC-3A-06.ans", "PC-3A-06.ans"},
      {"3年B組-06.ans", Sjis("3年B組-06.ans")},
      {"ｱﾝｹｰﾄ.ans", Sjis("ｱﾝｹｰﾄ.ans")},  // half-width katakana: one byte each
      {"年.ans", Sjis("年.ans")},        // its bytes would also read as CP932: UTF-8 comes first
      {"a\xF0\x9F\x98\x80"
       "b.ans",
       "a?b.ans"},
      // No UTF-8, but CP932 from another machine (a zip made on Windows): as it is.
      {Sjis("回答①-山田.ans"), Sjis("回答①-山田.ans")},
      {Sjis("ｱﾝｹｰﾄ.ans"), Sjis("ｱﾝｹｰﾄ.ans")},
      {"d\xE6\x97"
       ".ans",
       "d\xE6\x97"
       ".ans"},  // a UTF-8 character cut short, which is a CP932 character
      // Neither: read as UTF-8, "?" for each byte that is no part of a character.
      {"\xFF\xFE"
       "c.ans",
       "??c.ans"},
      {"d.ans\xE6", "d.ans?"},     // cut short in both
      {"\x85\x40.ans", "?@.ans"},  // 0x8540: a CP932 pair that names no character
      {"\xFF\xC0\xAF"
       ".ans",
       "???.ans"},                      // an overlong '/': each of its bytes
      {"\xFF.ans\xE6\x97", "?.ans??"},  // a character cut short: each of its bytes
      // Mixed: UTF-8 and CP932 characters in one name.
      {"あ" + Sjis("回") + ".ans", Sjis("あ") + "??.ans"},
      {"年" + Sjis("回"), "年" + Sjis("回")},  // together they read as CP932: shown so
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.onDisk));
    EXPECT_EQ(base::FileNameForWindow(base::DiskName(c.onDisk)), c.shown);
  }
}

}  // namespace

namespace {

// What a script prints for a folder it was given: the characters the window shows for each part of the path.
TEST(Utf8FromFileName, EachPartReadAsTheWindowReadsAName) {
  const std::string replacement = "\xEF\xBF\xBD";
  struct Case {
    const char* what;
    std::string onDisk;
    std::string utf8;
  };
  const Case cases[] = {
      {"UTF-8 as it is, even where CP932 lacks a character", "アンケート/a\xF0\x9F\x98\x80",
       "アンケート/a\xF0\x9F\x98\x80"},
      {"a CP932 name from a Windows zip, decoded", Sjis("回答①"), "回答①"},
      {"a CP932 part below a UTF-8 one, and above one", "学年/" + Sjis("回答①") + "/data/", "学年/回答①/data/"},
      {"a part that is neither: U+FFFD for each stray byte", "a\xFF/\x85\x40",
       "a" + replacement + "/" + replacement + "@"},
      {"slashes and dots as they are", "/./..//", "/./..//"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(base::Utf8FromFileName(c.onDisk), c.utf8) << c.what;
  }
}

}  // namespace
