/*
 * Lays out the total of several folders: an opening that names them, the total's own blocks, then
 * tables that set the folders side by side for each choice question with rows. ComparisonMaker
 * settles the column widths once, on construction, from the widest figure in the whole document;
 * its methods only read them, so the tables line up with one another. Within a table, Columns
 * turns the texts of one row into lines they share. The maker holds references to the document and
 * the typography, which must outlive it.
 */
#include "report/comparison_blocks.h"

#include <algorithm>
#include <iterator>

#include "qt_text/cp932_text.h"
#include "qt_text/sentence_text.h"
#include "report/cut_lines.h"
#include "report/report_blocks.h"
#include "report/report_texts.h"
#include "tally/figures.h"

namespace report {

namespace {

using qt_text::FromCp932;

// Millimetres (beside those of report/report_lines.h): above a heading.
constexpr qreal kHeadingSpace = 7;
// The part of the width the choices' column takes.
constexpr qreal kChoiceColumn = 0.3;

// Lines side by side: texts in columns, each wrapped in its own and cut where it is longer than a page; as
// many lines as the longest column has.
class Columns {
 public:
  Columns(const Typography& type, TextStyle style, qreal pageHeight)
      : type_(type), style_(style), most_(LinesPerPage(type, style, pageHeight)) {}

  // Every text starts on the first line, whatever was added before it: a name of three lines
  // beside one of two gives three lines, the last holding only the first name's end.
  void add(const QString& text, qreal left, qreal width, bool rightAligned) {
    const std::vector<QString> parts = WrapCut(type_, text, style_, width, most_);
    if (lines_.size() < parts.size()) lines_.resize(parts.size(), TextLine(type_, {}, style_, 0));
    for (std::size_t i = 0; i < parts.size(); ++i) {
      // Each part is measured by itself, so that every line of a wrapped text ends at the same
      // right edge: with left 100, width 50 and a part 20 wide, x is 130.
      const qreal x = rightAligned ? left + width - type_.width(style_, parts[i]) : left;
      lines_[i].texts.push_back({QPointF(x, type_.baseline(style_)), parts[i], style_});
    }
  }
  // Moves the lines out, so it is called once, after the last add.
  std::vector<Line> take() { return std::move(lines_); }

 private:
  const Typography& type_;
  TextStyle style_;
  std::size_t most_;
  std::vector<Line> lines_;
};

class ComparisonMaker {
 public:
  ComparisonMaker(const tally::ResultDocument& total, const Typography& type, qreal width, qreal pageHeight)
      : total_(total), folders_(total.folders), type_(type), width_(width), pageHeight_(pageHeight) {
    const qreal gap = type.mm(kColumnGap);
    choiceWidth_ = width * kChoiceColumn;
    // The floor for a figure's width: a share of 1000 tenths fits even where the folders' own
    // figures are all narrower.
    qreal widest = type.width(TextStyle::Body, FromCp932(tally::ShareText(1000)));
    for (const auto& rows : total.byFolder) {
      for (const tally::RowByFolder& row : rows) {
        for (const tally::RowFigures& figures : row) {
          widest = std::max(widest, type.width(TextStyle::Body, FromCp932(tally::CountText(figures.count))));
          widest = std::max(widest, type.width(TextStyle::Body, FromCp932(tally::ShareText(figures.shareTenths))));
        }
      }
    }
    const qreal room = width - choiceWidth_ - gap;
    // With room 100, widest 16 and gap 4, five folders fit a table. Three folders then share the
    // room at 33.3 each, while twelve make tables of 5, 5 and 2, all with cells 20 wide, so the
    // last table keeps the columns of the others. At least one folder goes in a table, however
    // wide the figures.
    perTable_ = std::max<std::size_t>(1, static_cast<std::size_t>(room / (widest + gap)));
    const std::size_t across = std::min(perTable_, std::max<std::size_t>(1, folders_.size()));
    cellWidth_ = room / static_cast<qreal>(across);
  }

  Block opening() const {
    Block block;
    Line heading = TextLine(type_, FromCp932(tally::CombinedHeadingText(total_.folderCount)), TextStyle::Heading, 0);
    block.groups.push_back({{std::move(heading)}});
    QString names;
    for (std::size_t f = 0; f < folders_.size(); ++f) {
      if (f > 0) names += FromCp932(texts::kFolderSeparator);
      // Each name cut on its own where it is longer than a page, so that every folder is named.
      for (const QString& part : WrapCut(type_, QString::fromStdString(folders_[f]), TextStyle::Body, width_,
                                         LinesPerPage(type_, TextStyle::Body, pageHeight_))) {
        // The parts are joined without a break: this wrapping only limits a name's length, and the
        // list as a whole is wrapped again below.
        names += part;
      }
    }
    std::vector<Line> lines = TextLines(type_, names, TextStyle::Body, 0, width_);
    lines.front().spaceAbove = type_.mm(kItemSpace);
    // A group for each line, so that a long list of folders can go on to the next page between any
    // two lines.
    for (Line& line : lines) block.groups.push_back({{std::move(line)}});
    Line space;
    space.height = type_.mm(kBodySpace);
    block.groups.push_back({{std::move(space)}});
    return block;
  }

  Block heading() const {
    Block block;
    Line line = TextLine(type_, FromCp932(texts::kComparisonHeading), TextStyle::Title, 0);
    line.spaceAbove = type_.mm(kHeadingSpace);
    Line rule;
    rule.height = type_.mm(3);
    rule.boxes.push_back({QRectF(0, type_.mm(1.5), width_, type_.mm(0.3)), kRuleColor});
    // Heading and rule form one group, so that no page break comes between them.
    block.groups.push_back({{std::move(line), std::move(rule)}});
    return block;
  }

  // One table per run of folders that fits the width.
  std::vector<Block> tables(std::size_t index) const {
    std::vector<Block> blocks;
    // With perTable_ 5 and twelve folders the runs are 0 to 4, 5 to 9 and 10 to 11; without
    // folders there is no table.
    for (std::size_t from = 0; from < folders_.size(); from += perTable_) {
      blocks.push_back(table(index, from, std::min(folders_.size(), from + perTable_)));
    }
    return blocks;
  }

 private:
  // Takes the folders from `from` up to but not including `to`. The document's byFolder must run
  // parallel to its questions, their rows and the folders, as the same indexes are used for all of
  // them.
  Block table(std::size_t index, std::size_t from, std::size_t to) const {
    const tally::QuestionFigures& question = total_.figures.questions[index];
    const QString number = FromCp932(tally::QuestionNumberText(question.number));
    // The wording wraps to the right of the question's number, which is put on its first line
    // afterwards.
    const qreal wordingLeft = type_.width(TextStyle::Heading, number) + type_.mm(kColumnGap);
    std::vector<Line> lines = CutTextLines(type_, question.wording, TextStyle::Heading, wordingLeft,
                                           width_ - wordingLeft, LinesPerPage(type_, TextStyle::Heading, pageHeight_));
    lines.front().texts.push_back({QPointF(0, type_.baseline(TextStyle::Heading)), number, TextStyle::Heading});
    lines.front().spaceAbove = type_.mm(kHeadingSpace);

    const qreal gap = type_.mm(kColumnGap);
    const qreal cellsLeft = choiceWidth_ + gap;
    // Counted from the table's first folder: in a table that starts at folder 5, folder 7 stands
    // in the third column.
    const auto cellLeft = [&](std::size_t f) { return cellsLeft + cellWidth_ * static_cast<qreal>(f - from); };
    Columns names(type_, TextStyle::Small, pageHeight_);
    for (std::size_t f = from; f < to; ++f) {
      // The gap is taken off the cell's left side, so that a long name never touches its neighbour
      // while the right edges match those of the figures below.
      names.add(QString::fromStdString(folders_[f]), cellLeft(f) + gap, cellWidth_ - gap, true);
    }
    std::vector<Line> header = names.take();
    if (!header.empty()) header.front().spaceAbove = type_.mm(kBodySpace);
    Line rule;
    rule.height = type_.mm(1.5);
    rule.boxes.push_back({QRectF(0, type_.mm(0.6), width_, type_.mm(0.2)), kRuleColor});
    header.push_back(std::move(rule));
    // The heading goes with the folders' names: never alone at the foot of a page.
    std::move(header.begin(), header.end(), std::back_inserter(lines));

    Block block;
    block.continued = TextLine(type_, qt_text::FromCp932Filled(texts::kContinued, {number}), TextStyle::Heading, 0);
    block.groups.push_back({std::move(lines)});
    for (std::size_t r = 0; r < question.rows.size(); ++r) {
      const tally::RowByFolder& byFolder = total_.byFolder[index][r];
      Columns row(type_, TextStyle::Body, pageHeight_);
      row.add(FromCp932(question.rows[r].text), type_.mm(2), choiceWidth_ - type_.mm(2), false);
      for (std::size_t f = from; f < to; ++f) {
        row.add(FromCp932(tally::CountText(byFolder[f].count)), cellLeft(f) + gap, cellWidth_ - gap, true);
      }
      std::vector<Line> rowLines = row.take();
      // Collected apart from the counts, since add starts every text on the first line and the
      // shares belong on the second.
      Columns shares(type_, TextStyle::Body, pageHeight_);
      for (std::size_t f = from; f < to; ++f) {
        shares.add(FromCp932(tally::ShareText(byFolder[f].shareTenths)), cellLeft(f) + gap, cellWidth_ - gap, true);
      }
      // The shares stand under the counts, beside the choice's second line where it has one.
      std::vector<Line> shareLines = shares.take();
      // A choice of one line gets an empty second line to hold the shares; one of three lines has
      // counts beside the first, shares beside the second and nothing beside the third. The pieces
      // can change lines as they are, both sets being laid out in the Body style.
      if (rowLines.size() < 2) rowLines.push_back(TextLine(type_, {}, TextStyle::Body, 0));
      for (TextPiece& piece : shareLines.front().texts) rowLines[1].texts.push_back(std::move(piece));
      rowLines.front().spaceAbove = type_.mm(kItemSpace);
      // One group for each choice, which keeps its counts and shares on the same page.
      block.groups.push_back({std::move(rowLines)});
    }
    return block;
  }

  const tally::ResultDocument& total_;
  const std::vector<std::string>& folders_;
  const Typography& type_;
  qreal width_;
  qreal pageHeight_;
  qreal choiceWidth_ = 0;
  // Includes the gap at the cell's left.
  qreal cellWidth_ = 0;
  // Never 0, or the loop in tables() would not advance.
  std::size_t perTable_ = 1;
};

}  // namespace

std::vector<Block> LayOutCombinedBlocks(const tally::ResultDocument& total, const QDateTime& talliedAt,
                                        const Typography& type, qreal width, qreal pageHeight) {
  const ComparisonMaker maker(total, type, width, pageHeight);
  std::vector<Block> blocks;
  blocks.push_back(maker.opening());
  std::vector<Block> figures = LayOutBlocks(total.figures, talliedAt, type, width, pageHeight);
  std::move(figures.begin(), figures.end(), std::back_inserter(blocks));
  // The heading waits for the first question that has a table, so a total with nothing to compare
  // ends without it.
  bool compared = false;
  for (std::size_t i = 0; i < total.figures.questions.size(); ++i) {
    if (!tally::IsChoiceQuestion(total.figures.questions[i])) continue;
    if (total.figures.questions[i].rows.empty()) continue;
    if (!compared) blocks.push_back(maker.heading());
    compared = true;
    // Takes the question's index, not the question, because the folders' figures are looked up by
    // it too.
    std::vector<Block> tables = maker.tables(i);
    std::move(tables.begin(), tables.end(), std::back_inserter(blocks));
  }
  return blocks;
}

}  // namespace report
