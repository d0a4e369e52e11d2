// The workbook's texts read back by Excel's readers (openpyxl, and LibreOffice): every CP932 character and
// every control byte, the folders' names as sheets and headings, as the program wrote them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "support/document_of_values.h"
#include "support/scratch_folder.h"
#include "support/sjis.h"
#include "tally/respondent_rows.h"
#include "tally/summed_folders.h"
#include "workbook/workbook.h"

namespace {

const std::string kFffd = "\xEF\xBF\xBD";

std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    hex += kDigits[static_cast<unsigned char>(c) >> 4];
    hex += kDigits[static_cast<unsigned char>(c) & 15];
  }
  return hex;
}

// What a reader shows of a CP932 text: the one decoder's characters, a NUL as U+FFFD.
std::string Shown(std::string_view cp932) {
  std::string shown;
  for (const char c : base::Utf8FromCp932(cp932)) {
    if (c == '\0') {
      shown += kFffd;
    } else {
      shown += c;
    }
  }
  return shown;
}

// Free-text answers of every kind of byte: each lead byte with every trail byte after it, every control
// byte between two letters, every single-byte character, a NUL inside a name, the format's own escapes.
std::vector<std::string> HostileAnswers() {
  std::vector<std::string> answers;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (lead > 0x9F && lead < 0xE0) continue;
    std::string pairs;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      pairs += static_cast<char>(lead);
      pairs += static_cast<char>(trail);
    }
    answers.push_back(pairs);
  }
  for (int control = 0x00; control < 0x20; ++control) answers.push_back(std::string("a") + char(control) + "z");
  answers.push_back("a\x7Fz");
  std::string singles;
  for (int c = 0x20; c <= 0x7E; ++c) singles += static_cast<char>(c);
  for (int c = 0xA1; c <= 0xDF; ++c) singles += static_cast<char>(c);
  answers.push_back(singles);
  answers.push_back(std::string("Yamada\0Taro", 11));
  answers.push_back("_x0041_ and _x005F_ and _x00e9_");
  return answers;
}

class WorkbookReadBack : public testing::Test {
 protected:
  // Writes the workbook of four folders' total, the first holding every answer, and what the readers must
  // find in it; returns the reader's exit code.
  int readBack(const char* option) {
    // The first folder: every hostile answer a respondent of its own, the first of them picking the one
    // choice; the other three: the same survey, no respondent.
    using survey::QuestionKind;
    const testing_support::SurveyValues survey{
        testing_support::Sjis("題") + "\x01" + testing_support::Sjis("名"),
        std::string("Yamada\0Taro", 11),
        // A choice question, so that each sheet has a chart that reads its own cells by the sheet's name.
        {{QuestionKind::FreeText, "wording"}, {QuestionKind::OneChoice, "choice", {std::string("yes\x01", 4)}}}};
    std::vector<testing_support::RespondentValues> respondents;
    for (const std::string& answer : HostileAnswers()) respondents.push_back({{}, {{1, answer}}});
    respondents.front().choices[2] = {1};

    const tally::RespondentRows rows;
    std::vector<tally::ResultDocument> folders;
    std::vector<const tally::RespondentRows*> folderRows;
    for (std::size_t f = 0; f < 4; ++f) {
      folders.push_back(testing_support::DocumentOfCp932Values(
          survey, f == 0 ? respondents : std::vector<testing_support::RespondentValues>{}));
      folderRows.push_back(&rows);
    }
    const std::vector<std::string> names = {
        "a\x01"
        "b",
        "c\xEF\xBF\xBE", "Ａ組", "ａ組"};

    const std::string book = (folder_.path() / "total.xlsx").string();
    folder_.write("total.xlsx", workbook::WorkbookBytes(tally::TotalDocument(folders, names), folderRows));
    std::string expected = "sheets";
    for (const char* sheet : {"集計", "回答者", "自由記述", "a_b", "c_", "Ａ組", "ａ組 (2)"})
      expected += " " + Hex(sheet);
    expected += "\n";
    const std::string summarySheet = Hex("集計");
    expected += "cell " + summarySheet + " A1 " + Hex("題\x01名") + "\n";
    expected += "cell " + summarySheet + " A2 " + Hex("Yamada" + kFffd + "Taro") + "\n";
    const char* headings[] = {"D5", "F5", "H5", "J5"};
    const std::string shownNames[] = {
        "a\x01"
        "b",
        "c" + kFffd, "Ａ組", "ａ組"};
    for (int f = 0; f < 4; ++f)
      expected += "cell " + summarySheet + " " + headings[f] + " " + Hex(shownNames[f]) + "\n";
    for (const char* sheet : {"集計", "a_b", "c_", "Ａ組", "ａ組 (2)"})
      expected += "cell " + Hex(sheet) + " A12 " + Hex("yes\x01") + "\n";  // the choice the chart reads
    const std::string answersSheet = Hex("自由記述");
    const std::vector<std::string> answers = HostileAnswers();
    for (std::size_t i = 0; i < answers.size(); ++i)
      expected += "cell " + answersSheet + " D" + std::to_string(i + 3) + " " + Hex(Shown(answers[i])) + "\n";
    folder_.write("expected.txt", expected);

    const std::string command = "timeout 240 python3 '" TORIVO_TEST_SOURCE_DIR "/workbook/read_back.py' '" + book +
                                "' '" + (folder_.path() / "expected.txt").string() + "' " + option;
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  testing_support::ScratchFolder folder_;
};

// The test command installs openpyxl and LibreOffice: a reader that is missing (77) fails.
TEST_F(WorkbookReadBack, ThroughOpenpyxl) { EXPECT_EQ(readBack(""), 0); }

TEST_F(WorkbookReadBack, ThroughLibreOffice) { EXPECT_EQ(readBack("--libreoffice"), 0); }

}  // namespace
