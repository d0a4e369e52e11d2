/*
 * Builds the "cross" member by appending to the caller's string, in nested loops over tables, rows
 * and cells. Each level writes a comma before every element but the first, so an empty list gives
 * a valid empty array.
 */
#include "cli/cross_json.h"

#include "base/cp932.h"
#include "base/text.h"
#include "cli/tally_json.h"
#include "tally/cross_wording.h"
#include "tally/figures.h"

namespace cli {

namespace {

// Takes the widest type used here, so question numbers, choices and counts share one conversion.
std::string Number(std::int64_t value) { return base::IntToStr(value); }

// A choice's number, or null for the unanswered line.
std::string LineNumber(int line) { return line == tally::kUnansweredLine ? "null" : Number(line); }

// Converts from CP932 to UTF-8 before the JSON string is written; `line` goes along because the
// unanswered line has its own wording.
void AppendText(std::string& out, int line, const base::Bytes& text) {
  AppendJsonString(out, base::Utf8FromCp932(tally::CrossLineText(line, text)));
}

}  // namespace

void AppendCrossJson(std::string& out, const std::vector<tally::CrossTable>& tables) {
  out += "\"cross\":[";
  for (std::size_t t = 0; t < tables.size(); ++t) {
    const tally::CrossTable& table = tables[t];
    if (t > 0) out += ',';
    out += "{\"rows\":" + Number(table.rowQuestion) + ",\"columns\":" + Number(table.columnQuestion) + ",\"table\":[";
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
      const tally::CrossRow& row = table.rows[r];
      if (r > 0) out += ',';
      out += "{\"row\":" + LineNumber(row.row) + ",\"text\":";
      AppendText(out, row.row, row.text);
      out += ",\"respondents\":" + Number(row.respondents) + ",\"cells\":[";
      for (std::size_t c = 0; c < row.cells.size(); ++c) {
        const tally::CrossCell& cell = row.cells[c];
        if (c > 0) out += ',';
        out += "{\"column\":" + LineNumber(cell.column) + ",\"text\":";
        AppendText(out, cell.column, cell.text);
        // The share goes in unquoted, as a JSON number such as 37.5.
        out += ",\"count\":" + Number(cell.count) + ",\"share\":" + tally::SharePercent(cell.shareTenths) + "}";
      }
      out += "]}";
    }
    out += "]}";
  }
  out += ']';
}

}  // namespace cli
