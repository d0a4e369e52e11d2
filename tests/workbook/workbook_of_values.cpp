// Writes a workbook made from plain values, no answer files, for the tests that read it back:
//
//   workbook_of_values CASE OUT.xlsx
//
// CASE is one of
//   past-a-sheet            1,048,577 respondents, one more than a sheet's rows take below the headers of
//                           "回答者", each with a free-text answer of their own; a choice question, then a
//                           second free-text question after them
//   two-free-texts          a choice question between two free-text questions
//   total-beside            a total of as many folders as stand beside it within a sheet's 16,384 columns
//   total-past-the-columns  a total of one folder more
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/document_of_values.h"
#include "tally/respondent_rows.h"
#include "tally/result_figures.h"
#include "workbook/plain_tallies.h"
#include "workbook/workbook.h"

namespace {

using workbook_testing::FreeText;
using workbook_testing::kTalliedAt;
using workbook_testing::TwoChoices;

// Past the rows a sheet holds below the two header rows of "回答者".
constexpr std::size_t kPastOneSheet = 1'048'577;

// The most folders whose figures and charts stand beside the total's within a sheet's columns.
constexpr std::size_t kFoldersBeside = 8'186;

base::Bytes OneTally(const tally::ResultFigures& summary, const tally::RespondentRows& rows) {
  const tally::RespondentRows* folderRows = &rows;
  return workbook::WorkbookBytes({summary, kTalliedAt}, std::span(&folderRows, 1));
}

// Respondent r (from 1) is "pc<r>", named "n<r>", answered question 1 with "a<r>", picked choice 1 of question
// 2 when r is odd, 2 otherwise, and answered question 3 with "z" when r is the first or the last.
base::Bytes PastASheet() {
  tally::ResultFigures summary;
  summary.title = "many";
  summary.respondents = kPastOneSheet;
  std::vector<std::string> firstAnswers;
  firstAnswers.reserve(kPastOneSheet);
  tally::RespondentRows rows;
  rows.clear(kPastOneSheet);
  for (std::size_t r = 1; r <= kPastOneSheet; ++r) {
    const std::string number = std::to_string(r);
    firstAnswers.push_back(std::string("a").append(number));
    rows.addRow();
    rows.set(tally::kComputerNameCell, std::string("pc").append(number));
    rows.set(tally::kNameCell, std::string("n").append(number));
    rows.set(tally::RespondentCell(1, 1), firstAnswers.back());
    rows.set(tally::RespondentCell(2, 1), r % 2 == 1 ? "1" : "0");
    rows.set(tally::RespondentCell(2, 2), r % 2 == 1 ? "0" : "1");
    if (r == 1 || r == kPastOneSheet) rows.set(tally::RespondentCell(3, 1), "z");
  }
  summary.questions.push_back(FreeText(1, "first", firstAnswers));
  summary.questions.push_back(TwoChoices(2, (kPastOneSheet + 1) / 2, kPastOneSheet));
  summary.questions.push_back(FreeText(3, "second", {"z", "z"}));
  return OneTally(summary, rows);
}

// Respondent 1 answered "x", picked "yes" and answered "z"; respondents 2 and 3 answered "y" and "x", picked
// "no" and left question 3 blank.
base::Bytes TwoFreeTexts() {
  using survey::QuestionKind;
  const testing_support::SurveyValues survey{"two",
                                             "",
                                             {{QuestionKind::FreeText, "first"},
                                              {QuestionKind::OneChoice, "Q2", {"yes", "no"}},
                                              {QuestionKind::FreeText, "second"}}};
  std::vector<testing_support::RespondentValues> respondents(3);
  const char* first[] = {"x", "y", "x"};
  for (std::size_t r = 0; r < respondents.size(); ++r) {
    respondents[r].answers[1] = first[r];
    respondents[r].choices[2] = r == 0 ? std::vector<int>{1, 0} : std::vector<int>{0, 1};
    respondents[r].answers[3] = r == 0 ? "z" : "";
  }
  const tally::RespondentRows rows;
  const tally::RespondentRows* folderRows = &rows;
  return workbook::WorkbookBytes(testing_support::DocumentOfValues(survey, respondents, kTalliedAt),
                                 std::span(&folderRows, 1));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s CASE OUT.xlsx\n", argv[0]);
    return 2;
  }
  const std::string_view name = argv[1];
  try {
    base::Bytes bytes;
    if (name == "past-a-sheet") {
      bytes = PastASheet();
    } else if (name == "total-beside") {
      bytes = workbook_testing::PlainTotal(kFoldersBeside).workbook();
    } else if (name == "total-past-the-columns") {
      bytes = workbook_testing::PlainTotal(kFoldersBeside + 1).workbook();
    } else if (name == "two-free-texts") {
      bytes = TwoFreeTexts();
    } else {
      std::fprintf(stderr, "%s: no case %s\n", argv[0], argv[1]);
      return 2;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << bytes;
    if (!out.flush()) throw std::runtime_error("cannot write the workbook");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
  return 0;
}
