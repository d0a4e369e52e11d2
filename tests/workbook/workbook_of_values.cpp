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

#include "tally/combined_tally.h"
#include "tally/respondent_rows.h"
#include "tally/tally_summary.h"
#include "workbook/workbook.h"

namespace {

using survey::QuestionKind;

// Past the rows a sheet holds below the two header rows of "回答者".
constexpr std::size_t kPastOneSheet = 1'048'577;

// The most folders whose figures and charts stand beside the total's within a sheet's columns.
constexpr std::size_t kFoldersBeside = 8'186;

const std::chrono::system_clock::time_point kTalliedAt = std::chrono::sys_days{std::chrono::January / 4 / 2027};

tally::QuestionSummary FreeText(int number, std::string wording, const std::vector<std::string>& answers) {
  tally::QuestionSummary question;
  question.number = number;
  question.kind = QuestionKind::FreeText;
  question.wording = std::move(wording);
  for (const std::string& answer : answers) question.answers.push_back(answer);
  return question;
}

// One choice question of two choices: `first` of `respondents` picked choice 1, the others choice 2.
tally::QuestionSummary TwoChoices(int number, std::int64_t first, std::int64_t respondents) {
  tally::QuestionSummary question;
  question.number = number;
  question.kind = QuestionKind::OneChoice;
  question.wording = "Q" + std::to_string(number);
  question.rows = {{1, "yes", first, respondents == 0 ? 0 : first * 1000 / respondents},
                   {2, "no", respondents - first, respondents == 0 ? 0 : (respondents - first) * 1000 / respondents}};
  question.answered = respondents;
  return question;
}

base::Bytes OneTally(const tally::TallySummary& summary, const tally::RespondentRows& rows) {
  const workbook::WorkbookTally tally{summary, rows, kTalliedAt};
  return workbook::WorkbookBytes(std::span(&tally, 1));
}

// Respondent r (from 1) is "pc<r>", named "n<r>", answered question 1 with "a<r>", picked choice 1 of question
// 2 when r is odd, 2 otherwise, and answered question 3 with "z" when r is the first or the last.
base::Bytes PastASheet() {
  tally::TallySummary summary;
  summary.title = "many";
  summary.respondents = kPastOneSheet;
  std::vector<std::string> firstAnswers;
  firstAnswers.reserve(kPastOneSheet);
  tally::RespondentRows rows;
  rows.clear(kPastOneSheet);
  for (std::size_t r = 1; r <= kPastOneSheet; ++r) {
    const std::string number = std::to_string(r);
    firstAnswers.push_back("a" + number);
    rows.addRow();
    rows.set(tally::kComputerNameCell, "pc" + number);
    rows.set(tally::kNameCell, "n" + number);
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

base::Bytes TwoFreeTexts() {
  tally::TallySummary summary;
  summary.title = "two";
  summary.respondents = 3;
  summary.questions.push_back(FreeText(1, "first", {"x", "y", "x"}));
  summary.questions.push_back(TwoChoices(2, 1, 3));
  summary.questions.push_back(FreeText(3, "second", {"z"}));
  const tally::RespondentRows rows;
  return OneTally(summary, rows);
}

// Folder f (from 1, "f<f>") has f % 3 respondents, who all picked choice 1 and wrote "ok".
base::Bytes TotalOf(std::size_t folderCount) {
  std::vector<tally::TallySummary> summaries(folderCount);
  std::vector<std::string> names;
  for (std::size_t f = 1; f <= folderCount; ++f) {
    const auto respondents = static_cast<std::int64_t>(f % 3);
    tally::TallySummary& summary = summaries[f - 1];
    summary.title = "wide";
    summary.respondents = static_cast<std::size_t>(respondents);
    summary.questions.push_back(TwoChoices(1, respondents, respondents));
    summary.questions.push_back(FreeText(2, "free", std::vector<std::string>(f % 3, "ok")));
    names.push_back("f" + std::to_string(f));
  }
  const tally::CombinedTally combined = tally::CombineTallies(summaries);
  const tally::RespondentRows rows;
  std::vector<workbook::WorkbookTally> folders;
  for (const tally::TallySummary& summary : summaries) folders.push_back({summary, rows, kTalliedAt});
  return workbook::CombinedWorkbookBytes(combined, folders, names);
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
      bytes = TotalOf(kFoldersBeside);
    } else if (name == "total-past-the-columns") {
      bytes = TotalOf(kFoldersBeside + 1);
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
