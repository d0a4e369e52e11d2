/*
 * Lays out each cross table as one block: a group with the heading and the two questions, a shaded
 * head row, then a group for every row of the table. TableMaker first fixes the columns' left
 * edges and widths, then wraps the texts into Cells, and row() turns a list of Cells into lines
 * with a rule beneath. Cells, left edges and widths are matched by position, so the three lists
 * must keep the same order. The summary and the typography are held by reference and must outlive
 * the maker.
 */
#include "report/cross_table_blocks.h"

#include <algorithm>

#include "qt_text/cp932_text.h"
#include "qt_text/sentence_text.h"
#include "report/cut_lines.h"
#include "report/report_texts.h"
#include "tally/cross_texts.h"
#include "tally/cross_wording.h"
#include "tally/figures.h"

namespace report {

namespace {

using qt_text::FromCp932;

// Millimetres: above the table, around each row, inside a cell's edges.
constexpr qreal kTableSpace = 5;
// Also the space above each of the two questions, and the height of the line that carries a row's
// rule.
constexpr qreal kRowSpace = 1.5;
constexpr qreal kCellPadding = 1;
const QColor kHeadFill(235, 235, 235);

// The texts of one cell of a table row, top to bottom, and whether they stand right-aligned (the figures and
// their heads).
struct Cell {
  // Already wrapped: row() places them as they are, one to a line.
  std::vector<QString> lines;
  bool figures = false;
};

class TableMaker {
 public:
  TableMaker(const tally::ResultFigures& summary, const Typography& type, qreal width, qreal pageHeight)
      : summary_(summary), type_(type), width_(width), pageHeight_(pageHeight) {}

  Block table(const tally::CrossTable& table) const {
    Block block;
    block.ownPage = true;
    const QString heading = FromCp932(tally::CrossHeadingText(table));
    block.continued = TextLine(type_, qt_text::FromCp932Filled(texts::kContinued, {heading}), TextStyle::Heading, 0);
    Group head;
    for (Line& line : TextLines(type_, heading, TextStyle::Title, 0, width_)) head.lines.push_back(std::move(line));
    const base::Bytes rows = base::Fill(tally::texts::kCrossRows, {CrossQuestionText(summary_, table.rowQuestion)});
    const base::Bytes columns =
        base::Fill(tally::texts::kCrossColumns, {CrossQuestionText(summary_, table.columnQuestion)});
    // Both questions join the heading's group, so the three stay together.
    for (const base::Bytes& question : {rows, columns}) {
      std::vector<Line> lines = cut(question, TextStyle::Body, width_);
      lines.front().spaceAbove = type_.mm(kRowSpace);
      for (Line& line : lines) head.lines.push_back(std::move(line));
    }
    block.groups.push_back(std::move(head));
    // The code below reads the first row for its columns; a table without rows ends after its
    // heading and questions.
    if (table.rows.empty()) return block;

    // The columns: the row's text, its respondents, then one per column of the column question.
    const std::size_t cells = table.rows.front().cells.size();
    // With more than four columns the row's text gives up some width: five cells get 0.132 of the
    // width each instead of 0.12.
    const qreal labelWidth = width_ * (cells > 4 ? 0.24 : 0.3);
    const qreal respondentsWidth = width_ * 0.1;
    const qreal cellWidth = (width_ - labelWidth - respondentsWidth) / static_cast<qreal>(cells);
    std::vector<qreal> lefts{0, labelWidth};
    std::vector<qreal> widths{labelWidth, respondentsWidth};
    // Position 0 is the row's text, 1 its respondents, and 2 + c the cell c. For a width of 100
    // and five cells the left edges are 0, 24, 34, 47.2 and so on.
    for (std::size_t c = 0; c < cells; ++c) {
      lefts.push_back(labelWidth + respondentsWidth + cellWidth * static_cast<qreal>(c));
      widths.push_back(cellWidth);
    }

    std::vector<Cell> headCells{{{QString()}, false},
                                {wrap(tally::texts::kCrossRespondentsHead, respondentsWidth), true}};
    // The heads come from the first row alone, so every row must have the same columns in the same
    // order.
    for (const tally::CrossCell& cell : table.rows.front().cells) {
      // The size before the push is the position of the cell being added: 2 for the first, after
      // the corner and the respondents.
      headCells.push_back({wrap(tally::CrossLineText(cell.column, cell.text), widths[headCells.size()]), true});
    }
    Group headRow = row(headCells, lefts, widths, true);
    // Replaces the smaller space that row() has set.
    headRow.lines.front().spaceAbove = type_.mm(kTableSpace);
    block.groups.push_back(std::move(headRow));

    for (const tally::CrossRow& crossRow : table.rows) {
      std::vector<Cell> rowCells{{wrap(tally::CrossLineText(crossRow.row, crossRow.text), labelWidth), false},
                                 {{FromCp932(tally::CountText(crossRow.respondents))}, true}};
      for (const tally::CrossCell& cell : crossRow.cells) {
        // Count above share, each a line of its own and not wrapped.
        rowCells.push_back(
            {{FromCp932(tally::CountText(cell.count)), FromCp932(tally::ShareText(cell.shareTenths))}, true});
      }
      block.groups.push_back(row(rowCells, lefts, widths, false));
    }
    return block;
  }

 private:
  // A text of the survey, cut where it is longer than a page.
  std::vector<Line> cut(std::string_view cp932, TextStyle style, qreal width) const {
    return CutTextLines(type_, cp932, style, 0, width, LinesPerPage(type_, style, pageHeight_));
  }

  // A cell's text wrapped within its padding, cut where it is longer than a page.
  std::vector<QString> wrap(std::string_view cp932, qreal width) const {
    // At least 5 mm remain for the text, however narrow the column: one of 6 mm less its padding
    // would leave 4, and 5 is used.
    return WrapCut(type_, cp932, TextStyle::Body, std::max<qreal>(width - 2 * type_.mm(kCellPadding), type_.mm(5)),
                   LinesPerPage(type_, TextStyle::Body, pageHeight_));
  }

  // One row of the table as lines as deep as its deepest cell, with a rule under it; the head row shaded.
  Group row(const std::vector<Cell>& cells, const std::vector<qreal>& lefts, const std::vector<qreal>& widths,
            bool head) const {
    // Starts at 1, so that there is a first line to take the space above even when every cell is
    // empty.
    std::size_t depth = 1;
    for (const Cell& cell : cells) depth = std::max(depth, cell.lines.size());
    const qreal pad = type_.mm(kCellPadding);
    const qreal baseline = type_.baseline(TextStyle::Body);
    Group group;
    for (std::size_t i = 0; i < depth; ++i) {
      Line line;
      line.height = type_.lineHeight(TextStyle::Body);
      // Shaded line by line across the full width; no space is set between a row's lines, so the
      // pieces join into one band.
      if (head) line.boxes.push_back({QRectF(0, 0, width_, line.height), kHeadFill});
      for (std::size_t c = 0; c < cells.size(); ++c) {
        if (i >= cells[c].lines.size()) continue;
        const QString& text = cells[c].lines[i];
        // Figures end one padding short of the cell's right edge: with left 34, width 13.2,
        // padding 1 and a text 6 wide, x is 40.2.
        const qreal x =
            cells[c].figures ? lefts[c] + widths[c] - pad - type_.width(TextStyle::Body, text) : lefts[c] + pad;
        line.texts.push_back({QPointF(x, baseline), text, TextStyle::Body});
      }
      group.lines.push_back(std::move(line));
    }
    group.lines.front().spaceAbove = type_.mm(kRowSpace);
    Line rule;
    rule.height = type_.mm(kRowSpace);
    // Drawn at the foot of its line, which leaves 1.3 mm between the row's text and the rule.
    rule.boxes.push_back({QRectF(0, rule.height - type_.mm(0.2), width_, type_.mm(0.2)), kRuleColor});
    // Part of the row's group, so the rule stays on the page of its row.
    group.lines.push_back(std::move(rule));
    return group;
  }

  const tally::ResultFigures& summary_;
  const Typography& type_;
  qreal width_;
  qreal pageHeight_;
};

}  // namespace

std::vector<Block> LayOutCrossTables(const tally::ResultFigures& summary, const std::vector<tally::CrossTable>& tables,
                                     const Typography& type, qreal width, qreal pageHeight) {
  const TableMaker maker(summary, type, width, pageHeight);
  std::vector<Block> blocks;
  // Blocks follow the order of the tables given; an empty list gives none.
  for (const tally::CrossTable& table : tables) blocks.push_back(maker.table(table));
  return blocks;
}

}  // namespace report
