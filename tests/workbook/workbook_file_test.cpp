// The workbook as a file: replaced whole or left as it was, and a real zip package either way.
#include <gtest/gtest.h>

#include <chrono>
#include <span>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_calls.h"
#include "support/faulty_file_calls.h"
#include "support/folder_summary.h"
#include "support/lunch_survey.h"
#include "support/scratch_folder.h"
#include "tally/respondent_rows.h"
#include "workbook/workbook.h"

namespace {

constexpr std::string_view kZipSignature = "PK\x03\x04";

TEST(WorkbookFile, AFileThereIsReplacedWholeOrLeftAsItWas) {
  testing_support::ScratchFolder folder;
  const tally::TallySummary summary = testing_support::SummarizeAnswers(
      testing_support::LunchSurvey(), {testing_support::LunchAnswers(1, "おかわりしたい")});
  const tally::RespondentRows rows;
  const workbook::WorkbookTally tally{summary, rows, std::chrono::system_clock::now()};
  const std::string path = (folder.path() / "集計表.xlsx").string();
  folder.write("集計表.xlsx", "earlier");

  struct Case {
    const char* fault;
    testing_support::FaultyFileCalls calls;
  };
  std::vector<Case> cases = {{"the disk fills part way", testing_support::FaultyFileCalls::DiskWithRoom(1000)},
                             {"the rename fails", {}}};
  cases[1].calls.renameError = EACCES;
  for (Case& c : cases) {
    SCOPED_TRACE(c.fault);
    const base::ScopedFileCalls scoped(c.calls);
    EXPECT_THROW(workbook::WriteWorkbook(path, std::span(&tally, 1)), base::FileError);
    EXPECT_EQ(folder.read("集計表.xlsx"), "earlier");
    EXPECT_EQ(testing_support::SortedEntries(folder.path()), std::vector<std::string>{"集計表.xlsx"});
  }
  workbook::WriteWorkbook(path, std::span(&tally, 1));
  EXPECT_EQ(folder.read("集計表.xlsx").substr(0, 4), kZipSignature);
  EXPECT_EQ(testing_support::SortedEntries(folder.path()), std::vector<std::string>{"集計表.xlsx"});
}

TEST(WorkbookFile, HoldsOneTallyForNow) {
  const tally::TallySummary summary;
  const tally::RespondentRows rows;
  const std::vector<workbook::WorkbookTally> two = {{summary, rows, {}}, {summary, rows, {}}};
  EXPECT_THROW(workbook::WorkbookBytes(two), std::invalid_argument);
  EXPECT_THROW(workbook::WorkbookBytes({}), std::invalid_argument);
}

}  // namespace
