/*
 * Writes one result document as text or as JSON, leaving the figures and cross tables to the tally
 * writers. For a total, each function also passes a callback that takes a question and a row and
 * adds that row's figures for every folder. The document's folders and the entries of each
 * byFolder row must be in the same order, since one index reads both.
 */
#include "cli/document_output.h"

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

void WriteDocumentText(std::ostream& stream, std::string_view folder, const tally::ResultDocument& document) {
  if (!document.isTotal()) {
    WriteTallyText(stream, folder, document.figures);
    WriteCrossText(stream, document.figures, document.crosses);
    return;
  }
  const std::vector<std::string>& folders = document.folders;
  // The heading, counts and shares are CP932 and are converted here; the folder names go out as
  // they are.
  WriteTallyText(
      stream, base::Utf8FromCp932(tally::CombinedHeadingText(document.folderCount)), document.figures,
      [&](std::ostream& out, std::size_t question, std::size_t row) {
        const tally::RowByFolder& byFolder = document.byFolder[question][row];
        for (std::size_t f = 0; f < byFolder.size(); ++f) {
          out << kFolderIndent << folders[f] << ": "
              << base::Utf8FromCp932(tally::CountText(byFolder[f].count) + tally::ShareText(byFolder[f].shareTenths))
              << '\n';
        }
      });
  WriteCrossText(stream, document.figures, document.crosses);
}

void WriteDocumentJson(std::ostream& stream, std::string_view folder, const tally::ResultDocument& document) {
  if (!document.isTotal()) {
    WriteTallyJson(stream, folder, document.figures, document.crosses);
    return;
  }
  const std::vector<std::string>& folders = document.folders;
  // A piece of a JSON object without its braces, which takes the place of the folder name passed
  // for a single folder. Folders a and b give "folder":null,"folders":["a","b"].
  std::string head = "\"folder\":null,\"folders\":[";
  for (std::size_t f = 0; f < folders.size(); ++f) {
    if (f > 0) head += ',';
    AppendJsonString(head, folders[f]);
  }
  head += ']';
  WriteTallyJson(
      stream, head, document.figures,
      [&](std::string& out, std::size_t question, std::size_t row) {
        const tally::RowByFolder& byFolder = document.byFolder[question][row];
        // Starts with a comma because it is added to a row object that already has members.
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
      document.crosses);
}

}  // namespace cli
