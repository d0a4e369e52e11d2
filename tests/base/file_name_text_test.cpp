#include "base/file_name_text.h"

#include <gtest/gtest.h>

#include "support/sjis.h"

namespace {

using testing_support::Sjis;

TEST(FileNameForWindow, EachCharacterInCp932OrAQuestionMark) {
  struct Case {
    std::string onDisk;
    std::string shown;
  };
  const Case cases[] = {
      {"PC-3A-06.ans", "PC-3A-06.ans"},
      {"3年B組-06.ans", Sjis("3年B組-06.ans")},
      {"ｱﾝｹｰﾄ.ans", Sjis("ｱﾝｹｰﾄ.ans")},  // half-width katakana: one byte each
      {"a\xF0\x9F\x98\x80"
       "b.ans",
       "a?b.ans"},  // a character CP932 lacks
      {"\xFF\xFE"
       "c.ans",
       "??c.ans"},  // bytes that are no UTF-8
      {"d\xE6\x97"
       ".ans",
       "d?.ans"},  // a character cut short
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.onDisk);
    EXPECT_EQ(base::FileNameForWindow(base::DiskName(c.onDisk)), c.shown);
  }
}

}  // namespace
