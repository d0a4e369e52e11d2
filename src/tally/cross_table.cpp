#include "tally/cross_table.h"

#include <array>

#include "tally/figures.h"

namespace tally {

namespace {

struct Line {
  int number = kUnansweredLine;
  base::Bytes text;
};

// The question's rows, those that show for a count without a text too, then its unanswered line: a line's
// respondents are then the row's count.
std::vector<Line> LinesOf(const QuestionFigures& question) {
  std::vector<Line> lines;
  for (const ChoiceRow& row : question.rows) lines.push_back({row.row, row.text});
  lines.push_back({kUnansweredLine, {}});
  return lines;
}

bool OnLine(ChoiceBits bits, int line) { return line == kUnansweredLine ? bits == 0 : Picked(bits, line); }

}  // namespace

CrossTable CrossTabulate(const ResultFigures& summary, int rowQuestion, int columnQuestion) {
  const std::vector<Line> rowLines = LinesOf(*FindQuestion(summary, rowQuestion));
  const std::vector<Line> columnLines = LinesOf(*FindQuestion(summary, columnQuestion));

  // Respondents by their two questions' bits: 32 x 32 kinds of respondent, then summed into the lines, so
  // that a million respondents cost one pass with no branch per line.
  std::array<std::array<std::int64_t, 32>, 32> kinds{};
  for (const RespondentPicks& respondent : *summary.picks) {
    ++kinds[respondent.of(rowQuestion) & 31U][respondent.of(columnQuestion) & 31U];
  }

  CrossTable table{rowQuestion, columnQuestion, {}};
  for (const Line& rowLine : rowLines) {
    CrossRow& row = table.rows.emplace_back();
    row.row = rowLine.number;
    row.text = rowLine.text;
    std::vector<std::int64_t> counts(columnLines.size(), 0);
    for (unsigned rowBits = 0; rowBits < 32; ++rowBits) {
      if (!OnLine(ChoiceBits(rowBits), rowLine.number)) continue;
      for (unsigned columnBits = 0; columnBits < 32; ++columnBits) {
        const std::int64_t respondents = kinds[rowBits][columnBits];
        if (respondents == 0) continue;
        row.respondents += respondents;
        for (std::size_t c = 0; c < columnLines.size(); ++c) {
          if (OnLine(ChoiceBits(columnBits), columnLines[c].number)) counts[c] += respondents;
        }
      }
    }
    for (std::size_t c = 0; c < columnLines.size(); ++c) {
      const std::size_t base = static_cast<std::size_t>(row.respondents);
      row.cells.push_back({columnLines[c].number, columnLines[c].text, counts[c], ShareTenths(counts[c], base)});
    }
  }
  return table;
}

}  // namespace tally
