// The report as a PDF, read back with poppler's tools: its text holds every wording, choice, count, share and
// answer; its fonts are embedded; a long survey goes on over numbered pages without a line cut or lost; a file
// already there is replaced only by a whole new document.
#include "report/report_pdf.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QPdfWriter>
#include <QStringList>
#include <QTime>
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_calls.h"
#include "base/file_replace.h"
#include "report/pdf_tools.h"
#include "report/report_blocks.h"
#include "report/report_painting.h"
#include "report/typography.h"
#include "support/document_of_values.h"
#include "support/faulty_file_calls.h"
#include "support/lunch_survey.h"
#include "support/scratch_folder.h"
#include "support/sjis.h"
#include "support/windows_cp932.h"

namespace {

using testing_support::Sjis;
using testing_support::WithoutSpaces;

// The lunch survey's summary over the respondents, tallied from values.
tally::ResultFigures LunchSummary(const std::vector<testing_support::RespondentValues>& respondents) {
  return testing_support::DocumentOfValues(testing_support::LunchSurveyValues(), respondents).figures;
}

// The time of the tally the reports print: 2026-12-18 15:30 local time.
const std::chrono::system_clock::time_point kTalliedAt{
    std::chrono::milliseconds(QDateTime(QDate(2026, 12, 18), QTime(15, 30)).toMSecsSinceEpoch())};

// A4 and the report's margins (left and right 18 mm, top 15, bottom 12), in points.
constexpr double kMillimetre = 72 / 25.4;

class ReportPdf : public ::testing::Test {
 protected:
  std::filesystem::path write(const tally::ResultFigures& summary) {
    const std::filesystem::path pdf = folder.path() / "report.pdf";
    report::WriteReportPdf(pdf.string(), {summary, kTalliedAt});
    return pdf;
  }
  testing_support::ScratchFolder folder;
};

// The lines of all pages, each without its white space.
std::vector<std::string> Lines(const std::vector<std::string>& pages) {
  std::vector<std::string> lines;
  for (const std::string& page : pages) {
    std::size_t start = 0;
    for (std::size_t end; start <= page.size(); start = end + 1) {
      end = page.find('\n', start);
      if (end == std::string::npos) end = page.size();
      if (std::string line = WithoutSpaces(page.substr(start, end - start)); !line.empty()) lines.push_back(line);
    }
  }
  return lines;
}

// Each expected text is in a line of its own or a later one, in this order.
void ExpectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
  std::size_t at = 0;
  for (const std::string& text : expected) {
    const std::string wanted = WithoutSpaces(text);
    std::size_t found = at;
    while (found < lines.size() && lines[found].find(wanted) == std::string::npos) ++found;
    ASSERT_LT(found, lines.size()) << "not found in order: " << text;
    at = found + 1;
  }
}

TEST_F(ReportPdf, HoldsEveryWordingChoiceCountShareAndAnswer) {
  std::vector<testing_support::RespondentValues> respondents;
  for (int i = 0; i < 8; ++i) {
    const std::string answer = i % 2 ? "おかわりしたい" + std::to_string(i) : "";
    respondents.push_back(testing_support::LunchRespondent(i < 3 ? 1 : 2, answer, i < 5 ? "10" : "11"));
  }
  const std::filesystem::path pdf = write(LunchSummary(respondents));

  const std::vector<std::string> pages = testing_support::PdfPageTexts(pdf);
  ASSERT_EQ(pages.size(), 1u);
  ExpectInOrder(Lines(pages), {
                                  "給食アンケート",
                                  "今月の給食について",
                                  "回答者 8人 集計日時 2026年12月18日 15:30",
                                  "第1問目 給食はおいしいですか？",
                                  "とてもおいしい 3人 （37.5%）",
                                  "おいしい 5人 （62.5%）",
                                  "ふつう 0人 （0.0%）",
                                  "おいしくない 0人 （0.0%）",
                                  "第2問目 ひとことどうぞ",
                                  "・おかわりしたい1",
                                  "・おかわりしたい3",
                                  "・おかわりしたい5",
                                  "・おかわりしたい7",
                                  "第3問目 好きな献立は？",
                                  "カレー 8人 （100.0%）",  // several choices: the shares add up beyond 100 %
                                  "うどん 3人 （37.5%）",
                                  "1 / 1",
                              });
}

// Each choice question's unanswered row and base, the mark and note of a several-choice question, and the
// free-text answers counted: one entry for answers that read alike, most frequent first, then their base.
TEST_F(ReportPdf, TellsEachQuestionsBaseAndCountsAnswersThatReadAlike) {
  const std::filesystem::path pdf = write(LunchSummary(testing_support::FiveLunchRespondentsWithGaps()));
  const std::vector<std::string> lines = Lines(testing_support::PdfPageTexts(pdf));
  ExpectInOrder(lines, {
                           "第1問目 給食はおいしいですか？",
                           "とてもおいしい 1人 （20.0%）",
                           "おいしくない 0人 （0.0%）",
                           "無回答 2人 （40.0%）",
                           "回答 3人 無回答 2人",  // read back, the ideographic space is a gap like any other
                           "第2問目 ひとことどうぞ",
                           "・おかわりしたい 2人",
                           "・ｵｶﾜﾘ 2人",
                           "・ねむい 1人",
                           "回答 5人 無回答 0人",
                           "第3問目 好きな献立は？（複数回答）",
                           "カレー 2人 （40.0%）",
                           "うどん 2人 （40.0%）",
                           "無回答 2人 （40.0%）",
                           "回答 3人 無回答 2人",
                           "※複数回答のため、割合の合計が100%を超えることがあります。",
                       });
  const auto linesWith = [&lines](const std::string& text) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return line.find(text) != std::string::npos; });
  };
  EXPECT_EQ(linesWith("おかわりしたい"), 1);  // the answers alike are one entry
  EXPECT_EQ(linesWith("オカワリ"), 0);        // counted with the first of them, which stands for both
  EXPECT_EQ(linesWith("（複数回答）"), 1);    // a question of one choice has no mark
  EXPECT_EQ(linesWith("※複数回答"), 1);
}

TEST_F(ReportPdf, AFileThereIsReplacedWholeOrLeftAsItWas) {
  const tally::ResultFigures summary = LunchSummary({});
  folder.write("report.pdf", "earlier");
  {
    // The disk fills part way through the new document.
    auto fullDisk = testing_support::FaultyFileCalls::DiskWithRoom(1000);
    const base::ScopedFileCalls scoped(fullDisk);
    EXPECT_THROW(write(summary), base::FileError);
  }
  EXPECT_EQ(folder.read("report.pdf"), "earlier");
  EXPECT_EQ(testing_support::SortedEntries(folder.path()), std::vector<std::string>{"report.pdf"});
  write(summary);
  EXPECT_EQ(folder.read("report.pdf").substr(0, 5), "%PDF-");
}

TEST_F(ReportPdf, WithoutRespondentsSaysSoAndDividesByNothing) {
  const std::filesystem::path pdf = write(LunchSummary({}));
  ExpectInOrder(
      Lines(testing_support::PdfPageTexts(pdf)),
      {"回答者 0人", "とてもおいしい 0人 （0.0%）", "第2問目 ひとことどうぞ", "（回答なし）", "回答 0人 無回答 0人"});
}

// An answer of spaces or ideographic spaces is none: no entry, and its respondent is unanswered.
TEST_F(ReportPdf, ABlankAnswerIsNoEntryAndLeavesItsRespondentUnanswered) {
  std::vector<testing_support::RespondentValues> respondents;
  for (const char* answer : {"　", "カレー", " 　 "})
    respondents.push_back(testing_support::LunchRespondent(1, answer));
  const std::vector<std::string> lines = Lines(testing_support::PdfPageTexts(write(LunchSummary(respondents))));
  ExpectInOrder(lines, {"第2問目 ひとことどうぞ", "・カレー 1人", "回答 1人 無回答 2人"});
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("・"); }),
            1);

  // Only blank answers: the question has none to list.
  const std::vector<testing_support::RespondentValues> blank = {testing_support::LunchRespondent(1, "　")};
  ExpectInOrder(Lines(testing_support::PdfPageTexts(write(LunchSummary(blank)))),
                {"第2問目 ひとことどうぞ", "（回答なし）", "回答 0人 無回答 1人"});
}

// Where Windows' code page 932 differs from other CP932 and Shift_JIS mappings, the report lays out what
// Windows shows. Read back from the PDF, a glyph the font shares between two characters is named by one of
// them (the wave dash for the fullwidth tilde, the half-width ¢ £ ¬ for the fullwidth ones), and a control
// character is a space.
TEST_F(ReportPdf, TextsAreDecodedAsWindowsDecodesThem) {
  const tally::ResultFigures summary = testing_support::WindowsCp932Summary();
  QPdfWriter writer((folder.path() / "layout.pdf").string().c_str());
  report::SetReportPage(writer);
  const report::Typography type(writer);
  QStringList laidOut;
  for (const report::Block& block :
       report::LayOutBlocks(summary, report::TalliedAt(kTalliedAt), type, writer.width(), writer.height())) {
    for (const report::Group& group : block.groups) {
      for (const report::Line& line : group.lines) {
        for (const report::TextPiece& piece : line.texts) laidOut << piece.text;
      }
    }
  }
  const std::vector<std::string> pages = testing_support::PdfPageTexts(write(summary));
  ASSERT_EQ(pages.size(), 1u);
  const std::map<std::string_view, std::string_view> namedByTwin = {
      {"～", "〜"}, {"￠", "¢"}, {"￡", "£"}, {"￢", "¬"}, {"\x1A", " "}, {"\x1C", " "}, {"\x7F", " "}};
  for (const testing_support::WindowsCp932Case& c : testing_support::kWindowsCp932Cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(laidOut.contains(QString::fromStdString(testing_support::Framed(c.utf8))))
        << laidOut.join('|').toStdString();
    const auto twin = namedByTwin.find(c.utf8);
    const std::string_view read = twin == namedByTwin.end() ? c.utf8 : twin->second;
    // The answer's entry: nothing after it on its line but its count, the cases that read alike counted as one.
    const std::string entry = "・" + testing_support::Framed(read) + " ";
    const std::size_t at = pages[0].find(entry);
    ASSERT_NE(at, std::string::npos) << pages[0];
    const std::size_t after = at + entry.size();
    const auto alike =
        std::count_if(std::begin(testing_support::kWindowsCp932Cases), std::end(testing_support::kWindowsCp932Cases),
                      [&c](const testing_support::WindowsCp932Case& other) { return other.utf8 == c.utf8; });
    EXPECT_EQ(WithoutSpaces(pages[0].substr(after, pages[0].find('\n', after) - after)), std::to_string(alike) + "人");
  }
}

TEST_F(ReportPdf, EmbedsItsFonts) {
  const std::filesystem::path pdf = write(LunchSummary({}));
  const std::vector<std::string> fonts = testing_support::PdfFontRows(pdf);
  ASSERT_FALSE(fonts.empty());
  for (const std::string& row : fonts) {
    // name, type, encoding, then the columns emb sub uni and the object's number and generation.
    std::vector<std::string> columns;
    for (std::size_t at = 0, end; at < row.size(); at = end) {
      at = row.find_first_not_of(' ', at);
      if (at == std::string::npos) break;
      end = std::min(row.find(' ', at), row.size());
      columns.push_back(row.substr(at, end - at));
    }
    ASSERT_GE(columns.size(), 5u) << row;
    EXPECT_EQ(columns[columns.size() - 5], "yes") << "not embedded: " << row;
  }
}

// An answer longer than a page is cut at the foot of its page, with a note of how many characters were left
// out; the answers after it go on as before. Only its start is laid out, so an answer of megabytes is quick.
TEST_F(ReportPdf, AnAnswerLongerThanAPageIsCutWithANoteOfWhatWasLeftOut) {
  constexpr std::size_t kChars = 1000000;
  std::string huge;
  for (std::size_t i = 0; i < kChars; ++i) huge += "あ";
  const tally::ResultFigures summary =
      testing_support::DocumentOfValues({"題", "", {{survey::QuestionKind::FreeText, "感想"}}},
                                        {{{}, {{1, huge}}, "PC", "1"}, {{}, {{1, "あとの回答"}}, "PC", "2"}})
          .figures;
  const std::vector<std::string> pages = testing_support::PdfPageTexts(write(summary));
  const std::string note = "（以下";
  // The answer, cut, stands on one page: its start and its note.
  const auto cutPage = std::find_if(pages.begin(), pages.end(),
                                    [&](const std::string& page) { return page.find(note) != std::string::npos; });
  ASSERT_NE(cutPage, pages.end());
  const std::string first = WithoutSpaces(*cutPage);
  ASSERT_NE(first.find("・ああ"), std::string::npos);
  const std::size_t noteAt = first.find(note);
  const std::size_t numberAt = noteAt + note.size();
  const std::size_t numberEnd = first.find("文字省略）", numberAt);
  ASSERT_NE(numberEnd, std::string::npos) << first.substr(noteAt);
  std::string leftOut = first.substr(numberAt, numberEnd - numberAt);
  EXPECT_NE(leftOut.find(','), std::string::npos) << leftOut;  // "998,123": digits grouped
  std::erase(leftOut, ',');
  std::size_t shown = 0;
  for (std::size_t at = 0; (at = first.find("あ", at)) != std::string::npos && at < noteAt; at += 3) ++shown;
  EXPECT_GT(shown, 1000u);
  EXPECT_EQ(shown + std::stoul(leftOut), kChars);
  ExpectInOrder(Lines(pages), {"文字省略）", "第1問目（続き）", "・あとの回答"});
}

// Ten questions with long wordings and choices; five free-text questions answered by 400 respondents each,
// 2,000 answers of many lengths, one of them longer than a page (cut at its foot).
testing_support::SurveyValues LongSurvey() {
  const std::string longer = "お昼の時間にみんなで食べる給食について、今年度の感想をくわしく教えてください。";
  testing_support::SurveyValues survey{"長いアンケート", longer + longer};
  for (int q = 1; q <= 10; ++q) {
    if (q % 2 == 0) {
      survey.questions.push_back(
          {survey::QuestionKind::FreeText, "第" + std::to_string(q) + "の自由記述：" + longer + longer});
      continue;
    }
    testing_support::QuestionValues& question = survey.questions.emplace_back();
    question.kind = q % 4 == 1 ? survey::QuestionKind::OneChoice : survey::QuestionKind::SeveralChoices;
    question.wording = std::to_string(q) + "番目の選択：" + longer;
    for (int choice = 1; choice <= 5; ++choice) {
      question.choices.push_back("選択肢" + std::to_string(choice) + (choice == 5 ? longer + longer : ""));
    }
  }
  return survey;
}

std::string Answer(int respondent, int question) {
  if (respondent == 7 && question == 4) {
    std::string huge;
    for (int i = 0; i < 200; ++i) huge += "とても長い回答の" + std::to_string(i) + "行目です。";
    return huge;
  }
  std::string answer = "回答" + std::to_string(respondent) + "-" + std::to_string(question) + "：";
  for (int i = 0; i < (respondent * 7 + question) % 9; ++i) answer += "給食がおいしかった。Lunch was good. ";
  return answer;
}

TEST_F(ReportPdf, ALongSurveyGoesOnOverNumberedPagesWithNoLineCut) {
  std::vector<testing_support::RespondentValues> respondents;
  for (int respondent = 0; respondent < 400; ++respondent) {
    testing_support::RespondentValues& values = respondents.emplace_back();
    values.name = std::to_string(respondent);
    for (int q = 1; q <= 10; ++q) {
      if (q % 2 == 0) {
        values.answers[q] = Answer(respondent, q);
      } else {
        for (int choice = 1; choice <= 5; ++choice) values.choices[q].push_back((respondent + choice) % q == 0 ? 1 : 0);
      }
    }
  }
  const tally::ResultFigures summary = testing_support::DocumentOfValues(LongSurvey(), respondents).figures;
  const std::filesystem::path pdf = write(summary);

  const std::vector<std::string> pages = testing_support::PdfPageTexts(pdf);
  ASSERT_GT(pages.size(), 20u);
  // Every page ends with its number out of all; the text of the pages without their numbers and the lines
  // that say a question goes on.
  const std::string continued = "（続き）";
  std::string text;
  int continuations = 0;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    std::vector<std::string> lines = Lines({pages[i]});
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), std::to_string(i + 1) + "/" + std::to_string(pages.size()));
    lines.pop_back();
    for (const std::string& line : lines) {
      if (line.find(continued) != std::string::npos) {
        ++continuations;
        continue;
      }
      text += line;
    }
  }
  EXPECT_GT(continuations, 0);
  // Every wording and every answer, whole and in order.
  std::size_t at = 0;
  for (const tally::QuestionFigures& question : summary.questions) {
    at = text.find(WithoutSpaces(testing_support::Utf8FromSjis(question.wording)), at);
    ASSERT_NE(at, std::string::npos) << "question " << question.number;
    if (question.kind != survey::QuestionKind::FreeText) continue;
    for (int respondent = 0; respondent < 400; ++respondent) {
      if (respondent == 7 && question.number == 4) {
        at = text.find(WithoutSpaces(Answer(respondent, question.number).substr(0, 200)), at);
        ASSERT_NE(at, std::string::npos) << "the start of the answer longer than a page";
        at = text.find("文字省略）", at);
        ASSERT_NE(at, std::string::npos) << "the note after the answer longer than a page";
        continue;
      }
      at = text.find(WithoutSpaces(Answer(respondent, question.number)), at);
      ASSERT_NE(at, std::string::npos) << "question " << question.number << ", respondent " << respondent;
    }
  }
  // No word crosses a margin, and none but the page's number stands at its foot: nothing is drawn beyond
  // the body of a page, nothing cut at its foot.
  const std::vector<testing_support::PdfWord> words = testing_support::PdfWords(pdf);
  std::vector<double> footTop(pages.size() + 1, 1e9);  // where each page's number starts
  for (const testing_support::PdfWord& word : words) {
    ASSERT_NEAR(word.pageWidth, 210 * kMillimetre, 1);
    ASSERT_NEAR(word.pageHeight, 297 * kMillimetre, 1);
    ASSERT_GE(word.xMin, 18 * kMillimetre - 1) << word.text << " on page " << word.page;
    ASSERT_LE(word.xMax, word.pageWidth - 18 * kMillimetre + 1) << word.text << " on page " << word.page;
    ASSERT_GE(word.yMin, 15 * kMillimetre - 1) << word.text << " on page " << word.page;
    ASSERT_LE(word.yMax, word.pageHeight - 12 * kMillimetre + 1) << word.text << " on page " << word.page;
    if (word.text == "/") footTop[static_cast<std::size_t>(word.page)] = word.yMin;
  }
  for (const testing_support::PdfWord& word : words) {
    if (word.yMin >= footTop[static_cast<std::size_t>(word.page)] - 1) continue;  // the page's number
    ASSERT_LE(word.yMax, footTop[static_cast<std::size_t>(word.page)]) << word.text << " on page " << word.page;
  }
}

}  // namespace
