/*
 * Writes the total of several folders by handing the writers of an ordinary tally a callback that
 * adds the per-folder figures to a row. The callback finds those figures by the question and row
 * it is passed, and takes the folder's name from the same position in `folders`. That list must
 * therefore be in the order of each `byFolder` row and at least as long.
 */
#include "cli/combined_output.h"

#include "base/cp932.h"
#include "base/text.h"
#include "cli/cross_text.h"
#include "cli/tally_json.h"
#include "cli/tally_text.h"
#include "tally/figures.h"

namespace cli {

namespace {

// Under a row of the total, deeper than the row itself.
constexpr std::string_view kFolderIndent = "    ";

}  // namespace

void WriteCombinedText(std::ostream& stream, const std::vector<std::string>& folders,
                       const tally::CombinedTally& combined, const std::vector<tally::CrossTable>& crosses) {
  WriteTallyText(
      stream, base::Utf8FromCp932(tally::CombinedHeadingText(combined.folders)), combined.total,
      [&](std::ostream& out, std::size_t question, std::size_t row) {
        const tally::RowByFolder& byFolder = combined.byFolder[question][row];
        for (std::size_t f = 0; f < byFolder.size(); ++f) {
          out << kFolderIndent << folders[f] << ": "
              << base::Utf8FromCp932(tally::CountText(byFolder[f].count) + tally::ShareText(byFolder[f].shareTenths))
              << '\n';
        }
      });
  // Text appends the cross tables with a call of its own; the JSON writer takes them as an
  // argument.
  WriteCrossText(stream, combined.total, crosses);
}

void WriteCombinedJson(std::ostream& stream, const std::vector<std::string>& folders,
                       const tally::CombinedTally& combined, const std::vector<tally::CrossTable>& crosses) {
  // Members only, without braces or a closing comma; no folders give "folders":[].
  std::string head = "\"folder\":null,\"folders\":[";
  for (std::size_t f = 0; f < folders.size(); ++f) {
    if (f > 0) head += ',';
    AppendJsonString(head, folders[f]);
  }
  head += ']';
  WriteTallyJson(
      stream, head, combined.total,
      [&](std::string& out, std::size_t question, std::size_t row) {
        const tally::RowByFolder& byFolder = combined.byFolder[question][row];
        // Opens with a comma because it continues the members of a row's object.
        out += ",\"by_folder\":[";
        for (std::size_t f = 0; f < byFolder.size(); ++f) {
          if (f > 0) out += ',';
          out += "{\"folder\":";
          AppendJsonString(out, folders[f]);
          out += ",\"count\":" + base::IntToStr(byFolder[f].count) +
                 ",\"share\":" + tally::SharePercent(byFolder[f].shareTenths) + "}";
        }
        out += ']';
      },
      crosses);
}

}  // namespace cli
