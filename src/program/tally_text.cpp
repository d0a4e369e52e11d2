/*
 * Lays the tally out as plain UTF-8 text: the survey's heading lines, then for each question a
 * blank line, its number and wording, and its rows and answers indented below.
 */
#include "program/tally_text.h"

#include "base/file_name_text.h"
#include "tally/figures.h"

namespace program {

namespace {

constexpr std::string_view kIndent = "  ";

}  // namespace

std::string TallyText(std::string_view folder, const tally::TallySummary& summary) {
  const auto utf8 = [](std::string_view cp932) { return base::Utf8FromCp932(cp932); };
  std::string out = std::string(folder) + "\n" + utf8(summary.title) + "\n" + utf8(summary.description) + "\n" +
                    utf8(tally::RespondentsText(summary.respondents)) + "\n";
  for (const tally::QuestionSummary& question : summary.questions) {
    // The number is joined to the wording before decoding, so it must be CP932 too; the same holds
    // for the count and share below.
    out += "\n" + utf8(tally::QuestionNumberText(question.number) + " " + question.wording) + "\n";
    for (const tally::ChoiceRowSummary& row : question.rows) {
      out += std::string(kIndent) +
             utf8(row.text + " " + tally::CountText(row.count) + tally::ShareText(row.shareTenths)) + "\n";
    }
    for (std::size_t i = 0; i < question.answers.size(); ++i) {
      out += kIndent;
      out += utf8(question.answers[i]);
      out += '\n';
    }
  }
  return out + "\n";
}

}  // namespace program
