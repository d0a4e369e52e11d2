#include "cli/answer_counts_text.h"

#include "base/cp932.h"
#include "cli/text_indent.h"
#include "cli/utf8_pieces.h"
#include "tally/answer_counts.h"
#include "tally/figures.h"

namespace cli {

void WriteAnswerCountsText(std::ostream& stream, const tally::QuestionFigures& question) {
  for (const tally::AnswerCount& entry : question.counted.entries()) {
    stream << kTextIndent;
    // In pieces: an answer of any size goes out whole without a second whole copy.
    ForEachUtf8Piece(entry.text, [&stream](std::string_view piece) { stream << piece; });
    stream << ' ' << base::Utf8FromCp932(tally::CountText(entry.count)) << '\n';
  }
}

}  // namespace cli
