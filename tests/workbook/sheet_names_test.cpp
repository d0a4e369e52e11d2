// The folders' sheet names in a workbook of their total: what Excel would refuse is mended, and no two
// names are alike.
#include "workbook/sheet_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string> kTotalSheets = {"集計", "回答者", "自由記述"};

TEST(FolderSheetNames, AreTheFoldersLastNamesMendedWhereExcelRefusesThem) {
  struct Case {
    const char* folder;
    const char* sheet;
  };
  const Case cases[] = {
      {"一組", "一組"},
      {"surveys/2024/一組", "一組"},
      {"surveys/二組/", "二組"},
      {"/", "_"},
      {"a[1]:b*c?d\\e", "a_1__b_c_d_e"},
      {"'quoted'", "_quoted_"},
      {"abcdefghijklmnopqrstuvwxyz0123456789", "abcdefghijklmnopqrstuvwxyz01234"},
      // 31 characters whatever their bytes, and none cut in half.
      {"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむ",
       "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほま"},
      // A character beyond the BMP counts as two, as Excel counts it.
      {"abcdefghijklmnopqrstuvwxyz0123\U0001F600", "abcdefghijklmnopqrstuvwxyz0123"},
      // A cut that would end on an apostrophe.
      {"abcdefghijklmnopqrstuvwxyz0123'x", "abcdefghijklmnopqrstuvwxyz0123_"},
      // What the workbook's XML cannot carry, and control characters an attribute would turn into spaces.
      {"a\x01"
       "b\x1F",
       "a_b_"},
      {"a\tb\nc\rd", "a_b_c_d"},
      {"x\xEF\xBF\xBEy\xEF\xBF\xBF", "x_y_"},
      {"a\xFF"
       "b\xE3\x81",
       "a_b__"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const std::vector<std::string> folders = {c.folder};
    EXPECT_EQ(workbook::FolderSheetNames(folders, kTotalSheets), std::vector<std::string>{c.sheet});
  }
}

TEST(FolderSheetNames, NumberANameAlreadyTakenCaseAside) {
  struct Case {
    const char* what;
    std::vector<std::string> folders;
    std::vector<std::string> sheets;
  };
  const std::string longName = "abcdefghijklmnopqrstuvwxyz01234567";
  const Case cases[] = {
      {"one last name twice", {"a/data", "b/data", "c/data"}, {"data", "data (2)", "data (3)"}},
      {"case aside", {"Class", "class", "CLASS"}, {"Class", "class (2)", "CLASS (3)"}},
      {"full-width letters", {"Ａ組", "ａ組"}, {"Ａ組", "ａ組 (2)"}},
      {"letters beyond ASCII", {"Äpfel", "äpfel"}, {"Äpfel", "äpfel (2)"}},
      {"Roman numerals", {"3年Ⅰ組", "3年ⅰ組"}, {"3年Ⅰ組", "3年ⅰ組 (2)"}},
      {"a letter that folds to two", {"Straße", "STRASSE"}, {"Straße", "STRASSE (2)"}},
      {"Greek and Cyrillic", {"ΣΟΦΙΑ", "σοφια", "Ольга", "ОЛЬГА"}, {"ΣΟΦΙΑ", "σοφια (2)", "Ольга", "ОЛЬГА (2)"}},
      {"names that differ after all", {"一組", "二組", "ｱ", "ア"}, {"一組", "二組", "ｱ", "ア"}},
      {"a total's sheet", {"集計", "回答者"}, {"集計 (2)", "回答者 (2)"}},
      {"the name Excel keeps", {"History"}, {"History (2)"}},
      {"cut to make room",
       {longName, "x/" + longName},
       {"abcdefghijklmnopqrstuvwxyz01234", "abcdefghijklmnopqrstuvwxyz0 (2)"}},
      {"a number already a name", {"data", "data (2)", "x/data"}, {"data", "data (2)", "data (3)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(workbook::FolderSheetNames(c.folders, kTotalSheets), c.sheets);
  }
}

}  // namespace
