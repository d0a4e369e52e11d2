// The workbook as a file: replaced whole or left as it was, and a real zip package either way.
#include <gtest/gtest.h>

#include <chrono>
#include <span>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_calls.h"
#include "support/document_of_values.h"
#include "support/faulty_file_calls.h"
#include "support/lunch_survey.h"
#include "support/scratch_folder.h"
#include "tally/respondent_rows.h"
#include "workbook/workbook.h"

namespace {

// Exercises workbook writing at two levels: WriteWorkbook onto a file that already exists, with
// faults injected into the file calls, and WorkbookBytes with row lists that do or do not fit the
// document's folders. Success is judged by these four bytes, which open a zip package's first
// entry, hence the substr(0, 4) in the tests.
constexpr std::string_view kZipSignature = "PK\x03\x04";

TEST(WorkbookFile, AFileThereIsReplacedWholeOrLeftAsItWas) {
  testing_support::ScratchFolder folder;
  const tally::ResultFigures summary =
      testing_support::DocumentOfValues(testing_support::LunchSurveyValues(),
                                        {testing_support::LunchRespondent(1, "おかわりしたい")})
          .figures;
  const tally::RespondentRows rows;
  const tally::ResultDocument document{summary, std::chrono::system_clock::now()};
  const tally::RespondentRows* folderRows = &rows;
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
    // Lives for one iteration, so each case meets its own fault and the write after the loop meets
    // neither.
    const base::ScopedFileCalls scoped(c.calls);
    EXPECT_THROW(workbook::WriteWorkbook(path, document, std::span(&folderRows, 1)), base::FileError);
    EXPECT_EQ(folder.read("集計表.xlsx"), "earlier");
    // A single entry also proves that the failed write left no partial or temporary file beside
    // the target.
    EXPECT_EQ(testing_support::SortedEntries(folder.path()), std::vector<std::string>{"集計表.xlsx"});
  }
  // The same arguments now succeed, which shows that the injected faults caused the exceptions
  // above.
  workbook::WriteWorkbook(path, document, std::span(&folderRows, 1));
  EXPECT_EQ(folder.read("集計表.xlsx").substr(0, 4), kZipSignature);
  EXPECT_EQ(testing_support::SortedEntries(folder.path()), std::vector<std::string>{"集計表.xlsx"});
}

// A folder's document takes its respondents, and a total's those of each folder: none, too many or a
// missing one is refused.
TEST(WorkbookFile, HasTheRespondentsOfEachFolder) {
  const tally::ResultDocument folder{tally::ResultFigures(), {}};
  const tally::ResultDocument total = tally::TotalDocument({folder, folder}, {"a", "b"});
  const tally::RespondentRows rows;
  // The list needs one non-null pointer per folder: one for a plain document, two for this total
  // of two folders. Rows without respondents are accepted, as the last check shows.
  const std::vector<const tally::RespondentRows*> one = {&rows}, two = {&rows, &rows}, missing = {&rows, nullptr};
  EXPECT_THROW(workbook::WorkbookBytes(folder, two), std::invalid_argument);
  EXPECT_THROW(workbook::WorkbookBytes(folder, {}), std::invalid_argument);
  EXPECT_THROW(workbook::WorkbookBytes(total, one), std::invalid_argument);
  EXPECT_THROW(workbook::WorkbookBytes(total, missing), std::invalid_argument);
  EXPECT_EQ(workbook::WorkbookBytes(total, two).substr(0, 4), kZipSignature);
}

}  // namespace
