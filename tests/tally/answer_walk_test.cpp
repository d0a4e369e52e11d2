/*
 * Feeds answer files held as strings to the answer walk and compares what it reports, in order,
 * with an expected list. A recorder turns each report into a short text: "id PC|N" for the first
 * two lines, "v 1.2 0" for the second value of section 1, "end 1" once that section's values are
 * over, and "t 2 X" for a free-text answer. The table pairs contents with such lists and one
 * parameterised test runs through it, while a file too long for the table has a test of its own.
 */
#include "tally/answer_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/walk_recorder.h"

namespace {

using Recorder = testing_support::WalkRecorder;

// A fresh recorder for each call keeps the reports of one file out of the next one's comparison.
std::vector<std::string> Walk(std::string_view contents) {
  Recorder recorder;
  testing_support::WalkAnswerText(contents, recorder);
  return recorder.reports;
}

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters and digits.
struct WalkCase {
  const char* name;
  std::string contents;
  std::vector<std::string> reports;
};

// Eleven sections, each a choice section with one value.
std::string ElevenSections() {
  std::string file = "PC\nN\n";
  // Each value equals its section's number, so a value credited to the wrong section shows up in
  // the report's text.
  for (int q = 1; q <= 11; ++q) file += "[Q" + std::to_string(q) + "R]\n" + std::to_string(q) + "\n";
  return file + "[END]\n";
}

// Stops at "v 10.1 10" and "end 10": the eleventh section must leave neither a value nor an end.
std::vector<std::string> TenOfElevenReports() {
  std::vector<std::string> reports = {"id PC|N"};
  for (int q = 1; q <= 10; ++q) {
    reports.push_back("v " + std::to_string(q) + ".1 " + std::to_string(q));
    reports.push_back("end " + std::to_string(q));
  }
  return reports;
}

const std::vector<WalkCase>& Cases() {
  // In these literals a hex escape swallows every hex digit that follows it. "\x83R" is two bytes
  // because R is no hex digit, but a byte followed by a digit or by A to F needs the literal split
  // in two.
  static const std::vector<WalkCase> cases = {
      {"WellFormed",
       "PC01\r\nN1\r\n[Q1R]\r\n0\r\n1\r\n0\r\n[Q2T]\r\nX\r\n[END]\r\n",
       {"id PC01|N1", "v 1.1 0", "v 1.2 1", "v 1.3 0", "end 1", "t 2 X"}},
      {"SectionNumbersIgnored", "PC\nN\n[Q5 C]\n1\n[Q1 T]\nfree\n[END]\n", {"id PC|N", "v 1.1 1", "end 1", "t 2 free"}},
      {"TWithCIsChoice", "PC\nN\n[Q1T]C]\n1\n0\n[END]\n", {"id PC|N", "v 1.1 1", "v 1.2 0", "end 1"}},
      {"RAfterTIsChoice", "PC\nN\n[Q1T]x\x83\x83R]\x83\n1\n", {"id PC|N", "v 1.1 1", "end 1"}},
      {"LowerCaseQIsNoSection", "PC\nN\n[q1R]\n1\n[Q1R]\n0\n", {"id PC|N", "v 1.1 0", "end 1"}},
      // 0x83 0x52 is one double-byte character whose second byte is "R".
      {"HiddenRIsUnrecognisedAndEndsTheWalk", "PC\nN\n[Q1\x83R]\n1\n[Q2R]\n1\n", {"id PC|N"}},
      {"HiddenTIsUnrecognised", "PC\nN\n[Q1\x83T]\nX\n", {"id PC|N"}},
      // 0x81 0x5D: a double-byte character whose second byte is "]"; the "C" before it is no tag.
      {"HiddenBracketAfterC", "PC\nN\n[Q1C\x81]\n1\n", {"id PC|N"}},
      // 0x83 0x83 is one character, so the "R]" after it starts at a character boundary.
      {"TagAfterCharacterWithLeadByteSecond", "PC\nN\n[Q1\x83\x83R]\n1\n", {"id PC|N", "v 1.1 1", "end 1"}},
      {"SevenValueLinesTakeFive",
       "PC\nN\n[Q1R]\n1\n2\n3\n4\n5\n6\n7\n[Q2T]\nA\n",
       {"id PC|N", "v 1.1 1", "v 1.2 2", "v 1.3 3", "v 1.4 4", "v 1.5 5", "end 1", "t 2 A"}},
      {"SectionRightAfterSection", "PC\nN\n[Q1R]\n[Q2C]\n1\n", {"id PC|N", "end 1", "v 2.1 1", "end 2"}},
      {"EndAsFreeTextAnswer", "PC\nN\n[Q1T]\n[END]\n[Q2R]\n1\n", {"id PC|N", "t 1 [END]", "v 2.1 1", "end 2"}},
      {"AnswerBeginningWithQIsAlsoTheNextSection",
       "PC\nN\n[Q1T]\n[Q2R]\n1\n",
       {"id PC|N", "t 1 [Q2R]", "v 2.1 1", "end 2"}},
      {"LastLineFreeTextSection", "PC\nN\n[Q1T]", {"id PC|N", "t 1 "}},
      {"EmptyFreeTextAnswer", "PC\nN\n[Q1T]\n\n[END]\n", {"id PC|N", "t 1 "}},
      {"LineTwoAsSection", "PC\n[Q1R]\n1\n", {"id PC|[Q1R]", "v 1.1 1", "end 1"}},
      {"LineOneIsNeverASection", "[Q1R]\nN\n1\n", {"id [Q1R]|N"}},
      {"NoEndLine", "PC\nN\n[Q1R]\n0\n1", {"id PC|N", "v 1.1 0", "v 1.2 1", "end 1"}},
      {"EndStopsValuesAndLaterSectionsAreFound",
       "PC\nN\n[Q1R]\n1\n[END]\n9\n[Q2R]\n2\n",
       {"id PC|N", "v 1.1 1", "end 1", "v 2.1 2", "end 2"}},
      {"ValueLinesKeepTheirBytes",
       "PC\nN\n[Q1R]\n 1\n\n1.5\n",
       {"id PC|N", "v 1.1  1", "v 1.2 ", "v 1.3 1.5", "end 1"}},
      {"ElevenSectionsFeedTen", ElevenSections(), TenOfElevenReports()},
      {"EmptyFile", "", {"id |"}},
      {"OneLineFile", "PC", {"id PC|"}},
      {"NoSections", "PC\nN\nhello\n", {"id PC|N"}},
      {"CtrlZEndsTheFile", "PC\nN\n[Q1R]\n1\n\x1a[Q2R]\n1\n", {"id PC|N", "v 1.1 1", "end 1"}},
  };
  return cases;
}

class AnswerWalk : public ::testing::TestWithParam<WalkCase> {};

// Whole lists are compared, so a missing, extra or misplaced report fails as surely as a wrong
// text.
TEST_P(AnswerWalk, ReportsInFileOrder) { EXPECT_EQ(Walk(GetParam().contents), GetParam().reports); }

INSTANTIATE_TEST_SUITE_P(Files, AnswerWalk, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

TEST(AnswerWalk, ALongFileIsReadWhole) {
  std::string file = "PC\nN\n";
  for (int k = 0; k < 500; ++k) file += "filler\n";
  file += "[Q1R]\n1\n";
  EXPECT_EQ(Walk(file), (std::vector<std::string>{"id PC|N", "v 1.1 1", "end 1"}));
}

}  // namespace
