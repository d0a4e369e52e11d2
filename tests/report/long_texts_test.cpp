// Texts of any length in the report: a title, description, wording, choice or folder's name longer than a
// page is cut at its foot with a note of how many characters were left out, as an answer is, so that the
// report stays a few pages whatever its survey holds.
#include <gtest/gtest.h>

#include <QDate>
#include <QPdfWriter>
#include <QTime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "report/cut_lines.h"
#include "report/pdf_tools.h"
#include "report/report_painting.h"
#include "report/report_pdf.h"
#include "report/typography.h"
#include "support/document_of_values.h"
#include "support/scratch_folder.h"
#include "support/sjis.h"
#include "tally/cross_table.h"
#include "tally/summed_folders.h"

namespace {

using testing_support::Sjis;
using testing_support::WithoutSpaces;

// The time of the tally the reports print: 2026-12-18 15:30 local time.
const std::chrono::system_clock::time_point kTalliedAt{
    std::chrono::milliseconds(QDateTime(QDate(2026, 12, 18), QTime(15, 30)).toMSecsSinceEpoch())};

constexpr std::size_t kChars = 1000000;

std::string Huge() {
  std::string huge;
  for (std::size_t i = 0; i < kChars; ++i) huge += "ぬ";
  return huge;
}

const testing_support::RespondentValues kAnswers = {{{1, {1, 0}}, {2, {0, 1}}}, {}, "PC", "甲"};

tally::ResultFigures Summary(const testing_support::SurveyValues& survey) {
  return testing_support::DocumentOfValues(survey, {kAnswers}).figures;
}

// The definition with `huge` in one place.
testing_support::SurveyValues Definition(const std::string& title, const std::string& description,
                                         const std::string& wording, const std::string& choice) {
  using survey::QuestionKind;
  return {title,
          description,
          {{QuestionKind::OneChoice, wording, {choice, "いいえ"}},
           {QuestionKind::OneChoice, "二問目", {"はい", "いいえ"}}}};
}

struct LongTextCase {
  const char* name;
  // Writes the report into `pdf`.
  std::function<void(const std::filesystem::path& pdf)> write;
};

// The total of the folders' tallies, each tallied at kTalliedAt.
tally::ResultDocument Total(const std::vector<tally::ResultFigures>& folders, std::vector<std::string> names) {
  std::vector<tally::ResultDocument> tallies;
  for (const tally::ResultFigures& folder : folders) tallies.push_back({folder, kTalliedAt});
  return tally::TotalDocument(std::move(tallies), std::move(names));
}

void WriteFolderReport(const std::filesystem::path& pdf, const testing_support::SurveyValues& definition,
                       bool crossTableOnly) {
  const tally::ResultFigures summary = Summary(definition);
  tally::ResultDocument document{summary, kTalliedAt};
  if (crossTableOnly) {
    document.crosses = {tally::CrossTabulate(summary, 1, 2)};
    document.crossesOnly = true;
  }
  report::WriteReportPdf(pdf.string(), document);
}

void WriteTotalReport(const std::filesystem::path& pdf, const std::string& folderName) {
  const tally::ResultFigures one = Summary(Definition("題", "", "一問目", "はい"));
  report::WriteReportPdf(pdf.string(), Total({one, one}, {folderName, "二組"}));
}

TEST(ReportLongTexts, ATextLongerThanAPageIsCutWithANoteOfWhatWasLeftOut) {
  const std::string huge = Huge();
  const std::vector<LongTextCase> cases = {
      {"title", [&](const auto& pdf) { WriteFolderReport(pdf, Definition(huge, "", "一問目", "はい"), false); }},
      {"description",
       [&](const auto& pdf) { WriteFolderReport(pdf, Definition("題", huge, "一問目", "はい"), false); }},
      {"wording", [&](const auto& pdf) { WriteFolderReport(pdf, Definition("題", "", huge, "はい"), false); }},
      {"choice", [&](const auto& pdf) { WriteFolderReport(pdf, Definition("題", "", "一問目", huge), false); }},
      {"choice in a cross table",
       [&](const auto& pdf) { WriteFolderReport(pdf, Definition("題", "", "一問目", huge), true); }},
      {"wording in a cross table",
       [&](const auto& pdf) { WriteFolderReport(pdf, Definition("題", "", huge, "はい"), true); }},
      {"folder's name in a total", [&](const auto& pdf) { WriteTotalReport(pdf, huge); }},
      {"wording in a total's comparison",
       [&](const auto& pdf) {
         const tally::ResultFigures one = Summary(Definition("題", "", huge, "はい"));
         report::WriteReportPdf(pdf.string(), Total({one, one}, {"一組", "二組"}));
       }},
  };
  const std::string note = "（以下";
  const std::string noteEnd = "文字省略）";
  for (const LongTextCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::ScratchFolder folder;
    const std::filesystem::path pdf = folder.path() / "report.pdf";
    c.write(pdf);
    const std::vector<std::string> pages = testing_support::PdfPageTexts(pdf);
    // Each place the text stands takes a page at most.
    EXPECT_LE(pages.size(), 6u);
    std::string text;
    for (const std::string& page : pages) text += WithoutSpaces(page);
    // Each cut shows the text's start and tells how many of its characters follow: together all of them.
    std::size_t cuts = 0;
    std::size_t shown = 0;
    std::size_t at = 0;
    for (std::size_t noteAt; (noteAt = text.find(note, at)) != std::string::npos; at = noteAt + note.size()) {
      for (std::size_t found = at; (found = text.find("ぬ", found)) < noteAt; found += 3) ++shown;
      const std::size_t numberAt = noteAt + note.size();
      const std::size_t numberEnd = text.find(noteEnd, numberAt);
      ASSERT_NE(numberEnd, std::string::npos) << text.substr(noteAt, 100);
      std::string leftOut = text.substr(numberAt, numberEnd - numberAt);
      std::erase(leftOut, ',');
      ASSERT_FALSE(leftOut.empty());
      EXPECT_GT(shown, 0u);
      EXPECT_EQ(shown + std::stoul(leftOut), kChars);
      shown = 0;
      ++cuts;
    }
    EXPECT_GT(cuts, 0u);
  }
}

// In a column of any width (a cell of a wide table), a text cut keeps within its lines and its width, note
// and all, and the note counts every character it replaces.
TEST(ReportLongTexts, ACutTextKeepsWithinItsColumnAndItsLines) {
  QPdfWriter writer(QStringLiteral("/dev/null"));
  report::SetReportPage(writer);
  const report::Typography type(writer);
  const QString huge = QString::fromUtf8(Huge());
  struct Column {
    const char* name;
    qreal millimetres;
    std::size_t most;
  };
  const Column columns[] = {
      {"a page's width", 174, 40}, {"a cell", 20, 40}, {"a narrow cell", 8, 12}, {"two lines", 60, 2}};
  const QString noteStart = QString::fromUtf8("（以下");
  for (const Column& column : columns) {
    SCOPED_TRACE(column.name);
    const qreal width = type.mm(column.millimetres);
    const std::vector<QString> lines = report::WrapCut(type, huge, report::TextStyle::Body, width, column.most);
    EXPECT_LE(lines.size(), column.most);
    QString text;
    for (const QString& line : lines) {
      EXPECT_LE(type.width(report::TextStyle::Body, line), width) << line.toStdString();
      text += line;
    }
    const qsizetype noteAt = text.indexOf(noteStart);
    ASSERT_GT(noteAt, 0) << text.toStdString();
    QString leftOut = text.mid(noteAt + noteStart.size());
    leftOut.truncate(leftOut.indexOf(QString::fromUtf8("文字省略）")));
    leftOut.remove(QLatin1Char(','));
    EXPECT_EQ(static_cast<std::size_t>(noteAt) + leftOut.toULongLong(), kChars) << text.toStdString();
  }
}

}  // namespace
