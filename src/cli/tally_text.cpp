/*
 * Writes the tally to the stream in one pass, block by block, in the order of the summary's
 * questions. The shorter overload hands an empty callback to the longer one, which does the work.
 */
#include "cli/tally_text.h"

#include "base/cp932.h"
#include "cli/answer_counts_text.h"
#include "cli/share_base_text.h"
#include "tally/figures.h"
#include "tally/share_base.h"

namespace cli {

void WriteTallyText(std::ostream& stream, std::string_view folder, const tally::ResultFigures& summary) {
  WriteTallyText(stream, folder, summary, {});
}

void WriteTallyText(std::ostream& stream, std::string_view folder, const tally::ResultFigures& summary,
                    const TextAfterRow& afterRow) {
  const auto utf8 = [](std::string_view cp932) { return base::Utf8FromCp932(cp932); };
  // The heading goes out byte for byte, since it is not CP932 like the summary's texts.
  stream << folder << '\n'
         << utf8(summary.title) << '\n'
         << utf8(summary.description) << '\n'
         << utf8(tally::RespondentsText(summary.respondents)) << '\n';
  for (std::size_t q = 0; q < summary.questions.size(); ++q) {
    const tally::QuestionFigures& question = summary.questions[q];
    stream << '\n' << utf8(tally::QuestionNumberText(question.number) + " " + tally::HeadingWording(question)) << '\n';
    for (std::size_t r = 0; r < question.rows.size(); ++r) {
      WriteChoiceRowText(stream, question.rows[r]);
      // An empty std::function throws when called, hence the test. The callback gets indexes from
      // 0, not the printed question number.
      if (afterRow) afterRow(stream, q, r);
    }
    WriteAnswerCountsText(stream, question);
    WriteShareBaseText(stream, question);
  }
  stream << '\n';
}

}  // namespace cli
