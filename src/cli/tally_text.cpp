#include "cli/tally_text.h"

#include "base/cp932.h"
#include "cli/utf8_pieces.h"
#include "tally/figures.h"

namespace cli {

namespace {

constexpr std::string_view kIndent = "  ";

}  // namespace

void WriteTallyText(std::ostream& stream, std::string_view folder, const tally::TallySummary& summary) {
  const auto utf8 = [](std::string_view cp932) { return base::Utf8FromCp932(cp932); };
  stream << folder << '\n'
         << utf8(summary.title) << '\n'
         << utf8(summary.description) << '\n'
         << utf8(tally::RespondentsText(summary.respondents)) << '\n';
  for (const tally::QuestionSummary& question : summary.questions) {
    stream << '\n' << utf8(tally::QuestionNumberText(question.number) + " " + question.wording) << '\n';
    for (const tally::ChoiceRowSummary& row : question.rows) {
      stream << kIndent << utf8(row.text + " " + tally::CountText(row.count) + tally::ShareText(row.shareTenths))
             << '\n';
    }
    for (std::size_t i = 0; i < question.answers.size(); ++i) {
      stream << kIndent;
      // In pieces: an answer of any size goes out whole without a whole copy.
      ForEachUtf8Piece(question.answers[i], [&stream](std::string_view piece) { stream << piece; });
      stream << '\n';
    }
  }
  stream << '\n';
}

}  // namespace cli
