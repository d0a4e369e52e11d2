// Property: whatever survey and answers, what the writer writes the program's own tally reads back exactly:
// each respondent's picks and texts in the respondent table and the results file, the counts, the
// free-text answers in respondent order.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "answering/answer_check.h"
#include "answering/answer_file_writer.h"
#include "answering/answer_folder.h"
#include "answering/question_values.h"
#include "support/document_of_values.h"
#include "support/file_bytes.h"
#include "support/sjis.h"
#include "tally/folder_tally.h"
#include "tally/respondent_rows.h"
#include "tally/results_file.h"

namespace {

using answering::Answers;
using survey::QuestionKind;
using testing_support::Sjis;

// Pieces of text: kana, kanji, half-width katakana, ASCII, brackets and the reader's tags inside a text,
// double-byte characters whose second byte is "[", "]" or "\", the CSV's comma and quote.
constexpr std::array<const char*, 27> kPieces = {"あ", "ア", "漢", "字", "ｱ",  "ﾝ",  "a",  "Z",     "0",
                                                 " ",  "　", "[",  "]",  "Q",  "R]", "T]", "C]",    "ソ",
                                                 "表", "ー", "ゼ", "ゾ", "～", ",",  "\"", "[END]", "[Q"};

class RandomAnswers {
 public:
  explicit RandomAnswers(unsigned seed) : random_(seed) {}

  int upTo(int most) { return std::uniform_int_distribution<int>(0, most)(random_); }
  bool coin() { return upTo(1) == 1; }

  // A text of up to `pieces` pieces; one the reader would take for a section when `mayOpenSection` is not.
  std::string text(int pieces, bool mayOpenSection = false) {
    std::string out;
    for (int n = upTo(pieces); n > 0; --n) out += kPieces[static_cast<std::size_t>(upTo(kPieces.size() - 1))];
    if (!mayOpenSection && out.starts_with("[Q")) out.insert(0, "x");
    return out;
  }

  testing_support::SurveyValues survey() {
    testing_support::SurveyValues values{text(4)};
    for (int q = upTo(survey::kQuestions); q > 0; --q) {
      const QuestionKind kind = std::array{QuestionKind::OneChoice, QuestionKind::SeveralChoices,
                                           QuestionKind::FreeText}[static_cast<std::size_t>(upTo(2))];
      testing_support::QuestionValues question{kind, upTo(5) == 0 ? "" : "問" + text(4)};
      if (kind != QuestionKind::FreeText) {
        for (int c = upTo(survey::kChoices); c > 0; --c) question.choices.push_back("選" + text(3));
      }
      values.questions.push_back(question);
    }
    return values;
  }

  Answers answers(const survey::Survey& survey) {
    Answers answers;
    answers.computer = text(3, true);
    answers.name = text(5);
    for (int q = 1; q <= survey::kQuestions; ++q) {
      const survey::Question& question = survey.questions[q];
      const int choices = answering::ValueLines(question);
      if (question.isFreeText()) answers.question(q).text = text(8);
      if (question.kind == QuestionKind::OneChoice && choices > 0) {
        const int pick = upTo(choices);  // 0: none
        if (pick > 0) answers.question(q).pick(pick) = true;
      }
      if (question.kind == QuestionKind::SeveralChoices) {
        for (int c = 1; c <= choices; ++c) answers.question(q).pick(c) = coin();
      }
    }
    return answers;
  }

 private:
  std::mt19937 random_;
};

// The respondent's fields of the results file, from what was given: the column groups of the questions
// with a wording, a choice question's values under its choices, a free-text question's answer.
std::vector<std::string> ResultsFields(const survey::Survey& survey, const Answers& answers) {
  std::vector<std::string> fields = {Sjis(answers.computer), Sjis(answers.name)};
  for (int q = 1; q <= survey::kQuestions; ++q) {
    const survey::Question& question = survey.questions[q];
    if (question.text.empty()) continue;
    if (question.isFreeText()) {
      fields.push_back(Sjis(answers.question(q).text));
      continue;
    }
    const int choices = answering::ValueLines(question);
    if (choices == 0) fields.emplace_back();
    for (int c = 1; c <= choices; ++c) fields.emplace_back(answers.question(q).pick(c) ? "1" : "0");
  }
  return fields;
}

// The fields of a results line as a spreadsheet reads them: a quoted field's doubled quotes are one, and
// the comma that ends each field, the last one's too, leaves no field after it.
std::vector<std::string> SplitResultsLine(std::string_view line) {
  std::vector<std::string> fields;
  while (!line.empty()) {
    std::string field;
    if (line.front() == '"') {
      std::size_t at = 1;
      for (; at < line.size(); ++at) {
        if (line[at] != '"') {
          field += line[at];
        } else if (at + 1 < line.size() && line[at + 1] == '"') {
          field += '"';
          ++at;
        } else {
          break;
        }
      }
      line.remove_prefix(std::min(line.size(), at + 1));
    } else {
      const std::size_t comma = std::min(line.find(','), line.size());
      field = line.substr(0, comma);
      line.remove_prefix(comma);
    }
    fields.push_back(field);
    if (!line.empty() && line.front() == ',') line.remove_prefix(1);
  }
  return fields;
}

TEST(AnswersRoundTrip, TheTallyReadsBackExactlyWhatWasWritten) {
  constexpr int kSurveys = 150;
  for (int seed = 1; seed <= kSurveys; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomAnswers random(static_cast<unsigned>(seed));
    const survey::Survey survey = testing_support::SurveyOf(random.survey());
    answering_tests::AnswerFolder folder;
    std::vector<Answers> given;
    for (int r = random.upTo(6); r > 0; --r) {
      given.push_back(random.answers(survey));
      ASSERT_EQ(answering::CheckAnswers(survey, given.back()), std::nullopt);
      answering::WriteAnswerFile(folder.folder(), survey, given.back());
    }

    tally::RespondentRows rows;
    tally::TallyObserver quiet;
    const tally::TallyOutcome tallied = tally::TallyFolder(folder.folder(), survey, rows, quiet);
    ASSERT_EQ(tallied.figures.respondents, given.size());

    const std::string results = testing_support::ReadBytes(folder.start() / tally::kResultsFileName);
    std::vector<std::string> lines;
    for (std::size_t from = 0, end; (end = results.find("\r\n", from)) != std::string::npos; from = end + 2) {
      lines.push_back(results.substr(from, end - from));
    }
    ASSERT_EQ(lines.size(), given.size() + 2);

    for (int q = 1; q <= survey::kQuestions; ++q) {
      const survey::Question& question = survey.questions[q];
      if (!question.defined()) continue;
      SCOPED_TRACE("question " + std::to_string(q));
      std::array<std::int64_t, survey::kChoices> counts{};
      std::vector<std::string> texts;
      for (std::size_t r = 0; r < given.size(); ++r) {
        const answering::QuestionAnswer& answer = given[r].question(q);
        if (question.isFreeText()) {
          EXPECT_EQ(rows.get(r, tally::RespondentCell(q, 1)), Sjis(answer.text));
          if (!answer.text.empty()) texts.push_back(Sjis(answer.text));
          continue;
        }
        for (int c = 1; c <= answering::ValueLines(question); ++c) {
          EXPECT_EQ(rows.get(r, tally::RespondentCell(q, c)), answer.pick(c) ? "1" : "0");
          counts[static_cast<std::size_t>(c - 1)] += answer.pick(c) ? 1 : 0;
        }
      }
      const tally::PanelFigures& panel = tallied.figures.panels[static_cast<std::size_t>(q - 1)];
      if (question.isFreeText()) {
        EXPECT_EQ(panel.answers.toVector(), texts);
        continue;
      }
      for (int c = 1; c <= survey::kChoices; ++c) {
        EXPECT_EQ(panel.rows[static_cast<std::size_t>(c - 1)].count, counts[static_cast<std::size_t>(c - 1)])
            << "choice " << c;
      }
    }
    for (std::size_t r = 0; r < given.size(); ++r) {
      SCOPED_TRACE("respondent " + std::to_string(r));
      EXPECT_EQ(rows.get(r, tally::kComputerNameCell), Sjis(given[r].computer));
      EXPECT_EQ(rows.get(r, tally::kNameCell), Sjis(given[r].name));
      EXPECT_EQ(SplitResultsLine(lines[r + 2]), ResultsFields(survey, given[r]));
    }
  }
}

}  // namespace
