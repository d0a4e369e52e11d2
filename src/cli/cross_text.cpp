/*
 * Prints each cross table as indented lines, rows at two spaces and their cells at four. Wording
 * and figures come from the tally's functions in CP932 and are converted just before they reach
 * the stream.
 */
#include "cli/cross_text.h"

#include "base/cp932.h"
#include "tally/cross_texts.h"
#include "tally/cross_wording.h"
#include "tally/figures.h"

namespace cli {

void WriteCrossText(std::ostream& stream, const tally::ResultFigures& summary,
                    const std::vector<tally::CrossTable>& tables) {
  const auto utf8 = [](std::string_view cp932) { return base::Utf8FromCp932(cp932); };
  for (const tally::CrossTable& table : tables) {
    stream << utf8(tally::CrossHeadingText(table)) << '\n'
           << utf8(base::Fill(tally::texts::kCrossRows, {tally::CrossQuestionText(summary, table.rowQuestion)})) << '\n'
           << utf8(base::Fill(tally::texts::kCrossColumns, {tally::CrossQuestionText(summary, table.columnQuestion)}))
           << '\n';
    for (const tally::CrossRow& row : table.rows) {
      // The parts are joined while all are still CP932 and converted once; mixing in UTF-8 before
      // the conversion would garble the line.
      stream << "  " << utf8(tally::CrossLineText(row.row, row.text) + " " + tally::CountText(row.respondents)) << '\n';
      for (const tally::CrossCell& cell : row.cells) {
        stream << "    "
               << utf8(tally::CrossLineText(cell.column, cell.text) + " " + tally::CountText(cell.count) +
                       tally::ShareText(cell.shareTenths))
               << '\n';
      }
    }
    stream << '\n';
  }
}

}  // namespace cli
