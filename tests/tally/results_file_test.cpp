/*
 * Builds the results file from a question table and respondents' rows and compares its bytes with
 * the expected CSV text. The fixture holds both inputs; question() and respondent() fill them, and
 * build() turns them into one string. A table of cases covers the layout. The other tests watch
 * the pieces ProduceResultsFile hands out, and check where WriteResultsFile puts the file and when
 * it keeps the one already there.
 */
#include "tally/results_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/error_texts.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/folder.h"
#include "support/question_kind.h"
#include "support/scratch_folder.h"
#include "support/sjis.h"
#include "support/whole_results_file.h"
#include "tally/results_texts.h"

namespace {

using testing_support::Sjis;

// The layout cases use the program's own header texts, so they state only what follows them; the
// bytes themselves are pinned by HeaderBytesAreTheFixedCp932Texts.
const std::string kQuestionHeader(tally::texts::kCsvQuestionHeader);
const std::string kChoiceHeader(tally::texts::kCsvChoiceHeader);

// GoogleTest makes a new fixture object for each test, so the questions and rows of one test never
// reach the next.
class ResultsFileTest : public ::testing::Test {
 protected:
  survey::QuestionTable questions{};
  tally::RespondentRows rows;

  void question(int q, const char* kind, std::string text, std::vector<std::string> choices = {}) {
    survey::Question& row = questions[q];
    row.kind = testing_support::KindOfLetter(kind);
    row.text = std::move(text);
    for (std::size_t j = 0; j < choices.size(); ++j) row.choices[j] = choices[j];
  }
  // Rows are only appended: r is the index the new row must get, and set() then fills that newest
  // row. A failed assertion leaves this function only, and the test goes on without the row.
  void respondent(std::size_t r, std::vector<std::pair<int, std::string>> cells) {
    ASSERT_EQ(rows.rowCount(), r);
    rows.addRow();
    for (const auto& [c, text] : cells) rows.set(c, text);
  }
  // The number of respondents is given apart from the rows held: build(0) is the two header lines
  // even when rows has a respondent.
  std::string build(std::size_t respondents) { return testing_support::BuildResultsFile(questions, rows, respondents); }
};

TEST_F(ResultsFileTest, HeaderBytesAreTheFixedCp932Texts) {
  EXPECT_EQ(build(0), Sjis("質問,,\r\nコンピュータ名,氏名等,\r\n"));
}

// A respondent's cell by what it holds, as the answer file gave it.
struct Cell {
  int cell;
  std::string text;
};
Cell ComputerName(std::string text) { return {tally::kComputerNameCell, std::move(text)}; }
Cell Name(std::string text) { return {tally::kNameCell, std::move(text)}; }
Cell Choice(int question, int choice, std::string value) {
  return {tally::RespondentCell(question, choice), std::move(value)};
}
// A free-text answer sits in the cell of choice 1, so Answer(2, "X") fills the same cell as
// Choice(2, 1, "X").
Cell Answer(int question, std::string text) { return Choice(question, 1, std::move(text)); }

struct QuestionOfCase {
  int number;
  const char* kind;
  std::string wording;
  std::vector<std::string> choices;
};

// A survey, its respondents' cells, how many of them the file lists, and the file's three parts: the
// question header line and the choice header line after their fixed first fields, then the respondents'
// lines.
struct ResultsFileCase {
  const char* name;
  std::vector<QuestionOfCase> questions;
  std::vector<std::vector<Cell>> respondents;
  // May be smaller than the number of rows held: OnlyTheGivenRowsAreWritten holds two and lists
  // one, so PC2 must not appear.
  std::size_t listed;
  // Every column ends with a comma, the last one too, and the wording fills only the first column
  // of its group: three choices and a free-text question give "Q1,,,Q2,".
  std::string questionLine;
  std::string choiceLine;
  // A field with a comma or a quote goes into quotes and its own quotes are doubled, so a name "N"
  // given with its quotes comes out as """N""". Spaces, tabs and semicolons alone call for no
  // quotes.
  std::string respondentLines;
};

// The columns follow the question table, so some cases hold cells that must not come out.
// FiveChoicesMakeAFiveColumnGroup has an answer to a question 2 that is not defined, and
// ChoiceGapsFollowTheWordingsNotTheCells has values 2 and 4 for choices without a text, which
// leaves 1, 3 and 5.
std::vector<ResultsFileCase> ResultsFileCases() {
  // The hex escape ends before R, which is no hex digit, so four single bytes follow the converted
  // text. They are added after Sjis() and must reach the file as they are, without quotes around
  // the field.
  const std::string wording = Sjis("好きな表示は？ ") + "\x83R]'";
  return {
      {"WorkedExample",
       {{1, "R", "Q1", {"A1", "A2", "A3"}}, {2, "T", "Q2", {}}},
       {{ComputerName("PC01"), Name("N1"), Choice(1, 1, "0"), Choice(1, 2, "1"), Choice(1, 3, "0"), Answer(2, "X")},
        {ComputerName("PC02"), Name("N2"), Choice(1, 1, "1"), Choice(1, 2, "0"), Choice(1, 3, "0"), Answer(2, "")}},
       2,
       "Q1,,,Q2,",
       "A1,A2,A3,,",
       "PC01,N1,0,1,0,X,\r\nPC02,N2,1,0,0,,\r\n"},
      {"EmptyWordingGetsNoGroupAndTheNextGroupsCloseUp",
       {{1, "R", "", {"A1", "A2"}}, {2, "C", "Q2", {"B1", "B2"}}},
       {{ComputerName("PC"), Name("N"), Choice(1, 1, "1"), Choice(1, 2, "0"), Choice(2, 1, "0"), Choice(2, 2, "1")}},
       1,
       "Q2,,",
       "B1,B2,",
       "PC,N,0,1,\r\n"},
      {"FiveChoicesMakeAFiveColumnGroup",
       {{1, "C", "Q1", {"A", "B", "C", "D", "E"}}},
       {{ComputerName("PC"), Name("N"), Choice(1, 1, "1"), Choice(1, 2, "0"), Choice(1, 3, "1"), Choice(1, 4, "0"),
         Choice(1, 5, "1"), Answer(2, "x")}},
       1,
       "Q1,,,,,",
       "A,B,C,D,E,",
       "PC,N,1,0,1,0,1,\r\n"},
      {"ChoiceQuestionWithoutChoicesGetsOneColumn",
       {{1, "R", "Q1", {}}, {2, "T", "Q2", {}}},
       {{ComputerName("PC"), Name("N"), Choice(1, 1, "1"), Choice(1, 2, "1"), Answer(2, "t")}},
       1,
       "Q1,Q2,",
       ",,",
       "PC,N,1,t,\r\n"},
      {"OnlyTheGivenRowsAreWritten",
       {{1, "T", "Q1", {}}},
       {{ComputerName("PC1"), Name("N1"), Answer(1, "a")}, {ComputerName("PC2"), Name("N2"), Answer(1, "b")}},
       1,
       "Q1,",
       ",",
       "PC1,N1,a,\r\n"},
      {"SurveyWithoutQuestions", {}, {{ComputerName("PC"), Name("N"), Choice(1, 1, "1")}}, 1, "", "", "PC,N,\r\n"},
      // Choices 2 and 4 are empty: the group has columns for choices 1, 3 and 5 only.
      {"ChoiceGapsFollowTheWordingsNotTheCells",
       {{1, "C", "Q1", {"A", "", "C", "", "E"}}},
       {{ComputerName("PC"), Name("N"), Choice(1, 1, "1"), Choice(1, 2, "2"), Choice(1, 3, "3"), Choice(1, 4, "4"),
         Choice(1, 5, "5")}},
       1,
       "Q1,,,",
       "A,C,E,",
       "PC,N,1,3,5,\r\n"},
      {"CommasAndQuotesStayInTheirField",
       {{1, "R", "Q,1", {"A\"1\"", "A2"}}, {2, "T", "Q2", {}}},
       {{ComputerName("PC,01"), Name("\"N\""), Choice(1, 1, "1"), Choice(1, 2, "0"), Answer(2, "a, b")}},
       1,
       "\"Q,1\",,Q2,",
       "\"A\"\"1\"\"\",A2,,",
       "\"PC,01\",\"\"\"N\"\"\",1,0,\"a, b\",\r\n"},
      {"OtherBytesGoOutUnchanged",
       {{1, "T", wording, {}}},
       {{ComputerName(" PC "), Name(Sjis("山田")), Answer(1, "\t;")}},
       1,
       wording + ",",
       ",",
       " PC ," + Sjis("山田") + ",\t;,\r\n"},
  };
}

// ResultsFileTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ResultsFileLayout : public ResultsFileTest, public ::testing::WithParamInterface<ResultsFileCase> {};

TEST_P(ResultsFileLayout, ListsTheQuestionsAndTheRespondents) {
  const ResultsFileCase& c = GetParam();
  for (const QuestionOfCase& q : c.questions) question(q.number, q.kind, q.wording, q.choices);
  for (const std::vector<Cell>& cells : c.respondents) {
    rows.addRow();
    for (const Cell& cell : cells) rows.set(cell.cell, cell.text);
  }
  // The fixed headers bring their own commas, so for SurveyWithoutQuestions, with both lines
  // empty, nothing stands between header and line end.
  EXPECT_EQ(build(c.listed),
            kQuestionHeader + c.questionLine + "\r\n" + kChoiceHeader + c.choiceLine + "\r\n" + c.respondentLines);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultsFileLayout, ::testing::ValuesIn(ResultsFileCases()),
                         [](const ::testing::TestParamInfo<ResultsFileCase>& info) { return info.param.name; });

TEST_F(ResultsFileTest, AFieldLongerThanAPieceGoesOutAsItStands) {
  // Quotes and commas spread over a long text; a plain one as long after it.
  std::string quoted;
  std::string expected = "\"";
  for (int i = 0; i < 100000; ++i) {
    const char* part = i % 3 == 0 ? "a\"b" : i % 3 == 1 ? "c,d" : "efgh";
    quoted += part;
    // Only quotes are doubled; a comma stays single because the whole field stands in quotes.
    for (const char* c = part; *c != 0; ++c) expected += *c == '"' ? std::string("\"\"") : std::string(1, *c);
  }
  expected += '"';
  // This is 1,048,576 characters. The quoted field comes to 366,669: 333,333 characters, 33,334 of
  // them quotes that are doubled, and the two around it. A piece with the whole line would thus be
  // larger than the plain field, which is what the check on the largest piece relies on.
  const std::string plain(1u << 20, 'p');
  question(1, "T", "Q1");
  // The bare cell numbers 0 and 1 come out as the first two fields, and 5 as the answer to
  // question 1.
  respondent(0, {{0, quoted}, {1, plain}, {5, "x"}});
  std::size_t largest = 0;
  std::string whole;
  tally::ProduceResultsFile(questions, rows, 1, [&](std::string_view piece) {
    largest = std::max(largest, piece.size());
    whole.append(piece);
  });
  EXPECT_EQ(whole, kQuestionHeader + "Q1,\r\n" + kChoiceHeader + ",\r\n" + expected + "," + plain + ",x,\r\n");
  EXPECT_EQ(largest, plain.size());  // the line is never gathered whole
}

TEST_F(ResultsFileTest, ManyRespondentsGoOutInPiecesOfWholeLines) {
  question(1, "T", "Q1");
  const std::string answer(100, 'a');
  for (std::size_t r = 0; r < 20000; ++r) respondent(r, {{0, "PC" + std::to_string(r)}, {1, "N"}, {5, answer}});
  std::vector<std::string> pieces;
  tally::ProduceResultsFile(questions, rows, 20000, [&](std::string_view piece) { pieces.emplace_back(piece); });
  ASSERT_GT(pieces.size(), 2u);  // about 2 MB: never held whole
  std::string whole;
  for (const std::string& piece : pieces) {
    // For a piece shorter than two bytes the subtraction wraps round and substr throws, so an
    // empty piece fails the test as well.
    EXPECT_EQ(piece.substr(piece.size() - 2), "\r\n");
    whole += piece;
  }
  EXPECT_EQ(whole, build(20000));
  // Spelled out by hand, so that the end of the file is checked without relying on build().
  const std::string lastLine = "PC19999,N," + answer + ",\r\n";
  EXPECT_EQ(whole.substr(whole.size() - lastLine.size()), lastLine);
}

// A run without respondents keeps the results file that is there (the answers may have been deleted since
// it was written); where there is none, it writes the header lines. Either way it tells the stamp of the
// file it leaves, which the deletion checks against.
TEST_F(ResultsFileTest, ARunWithoutRespondentsKeepsTheFileThatIsThere) {
  testing_support::ScratchFolder folder;  // the working directory
  question(1, "R", "Q1", {"A1"});
  const base::Bytes name(tally::kResultsFileName);
  const base::Folder start(folder.path().string());

  const tally::ResultsFileOutcome none = tally::WriteResultsFile(start, questions, rows, 0);
  EXPECT_FALSE(none.keptPrevious);
  EXPECT_EQ(folder.read(name), build(0));
  // The name is relative and is looked up in the working directory, which is the same folder as
  // start here.
  EXPECT_EQ(base::StampOfPlainFile(name), none.stamp);

  respondent(0, {{0, "PC01"}, {1, "N1"}, {5, "1"}});
  const tally::ResultsFileOutcome one = tally::WriteResultsFile(start, questions, rows, 1);
  EXPECT_FALSE(one.keptPrevious);
  EXPECT_EQ(folder.read(name), build(1));

  // rows still holds PC01; it is the count of 0 that makes this a run without respondents.
  const tally::ResultsFileOutcome kept = tally::WriteResultsFile(start, questions, rows, 0);
  EXPECT_TRUE(kept.keptPrevious);
  EXPECT_EQ(folder.read(name), build(1));
  // An equal stamp shows that the outcome describes the file left in place, as the run before
  // wrote it.
  EXPECT_EQ(kept.stamp, one.stamp);
}

// The file goes into the start folder it is given, whatever the working directory is: another one, with a
// results file of its own there, is neither kept as the previous file nor written to, nor is the folder the
// start folder's path now names.
TEST_F(ResultsFileTest, GoesIntoTheStartFolderWhateverTheWorkingDirectory) {
  testing_support::ScratchFolder folder;
  const std::string name(tally::kResultsFileName);
  folder.write("elsewhere/" + name, "another folder's results");
  std::filesystem::create_directory(folder.path() / "start");
  std::filesystem::current_path(folder.path() / "elsewhere");
  question(1, "R", "Q1", {"A1"});
  respondent(0, {{0, "PC01"}, {1, "N1"}, {5, "1"}});
  // Opened before the renaming below, so that the later write shows whether it follows the folder
  // or its path.
  const base::Folder start((folder.path() / "start").string());

  // The working directory has a results file but start has none, so there is nothing to keep and
  // the headers are written.
  EXPECT_FALSE(tally::WriteResultsFile(start, questions, rows, 0).keptPrevious);
  EXPECT_EQ(folder.read("start/" + name), build(0));
  std::filesystem::rename(folder.path() / "start", folder.path() / "moved");
  // From here the path names a new, empty folder, while start still stands for the one now called
  // moved.
  std::filesystem::create_directory(folder.path() / "start");
  tally::WriteResultsFile(start, questions, rows, 1);
  EXPECT_EQ(folder.read("moved/" + name), build(1));
  EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "start"));
  EXPECT_EQ(folder.read("elsewhere/" + name), "another folder's results");
  // The empty braces make the end iterator, so this counts the entries: just the file put there at
  // the beginning, with nothing left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() / "elsewhere"), {}), 1);
}

}  // namespace
