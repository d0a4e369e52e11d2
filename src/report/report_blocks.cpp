#include "report/report_blocks.h"

#include <QDate>
#include <QTime>
#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "qt_text/cp932_text.h"
#include "qt_text/sentence_text.h"
#include "report/cut_lines.h"
#include "report/report_texts.h"
#include "tally/answer_counts.h"
#include "tally/bar_colors.h"
#include "tally/cross_table.h"
#include "tally/figures.h"
#include "tally/share_base.h"

namespace report {

namespace {

using qt_text::FromCp932;

// Millimetres (beside those of report/report_lines.h): above a question; the indent of rows and answers under
// their question.
constexpr qreal kQuestionSpace = 7;
constexpr qreal kIndent = 5;

// The bar's height as a part of its line's, and the track behind it: its full width is every respondent.
constexpr qreal kBarHeight = 0.6;
const QColor kTrackColor(230, 230, 230);
// The bar of the respondents who left a choice question unanswered: none of the choices' colours.
const QColor kUnansweredBarColor(160, 160, 160);

// "2026年12月18日 15:30"
QString DateAndTime(const QDateTime& at) {
  const QDate date = at.date();
  const QTime time = at.time();
  return qt_text::FromCp932Filled(
             texts::kDate, {QString::number(date.year()), QString::number(date.month()), QString::number(date.day())}) +
         QStringLiteral(" %1:%2").arg(time.hour()).arg(time.minute(), 2, 10, QLatin1Char('0'));
}

// Where a choice row's parts stand, the same for every question so that the bars of all questions compare:
// the choice text, the count (right-aligned), the share and the bar.
struct Columns {
  qreal textLeft = 0, textWidth = 0;
  qreal countRight = 0;
  qreal shareLeft = 0;
  qreal barLeft = 0, barWidth = 0;
};

Columns ColumnsFor(const tally::ResultFigures& summary, const Typography& type, qreal width) {
  const auto widthOf = [&type](const base::Bytes& cp932) { return type.width(TextStyle::Body, FromCp932(cp932)); };
  qreal countWidth = widthOf(tally::CountText(0));
  qreal shareWidth = widthOf(tally::ShareText(1000));
  for (const tally::QuestionFigures& question : summary.questions) {
    for (const tally::ChoiceRow& row : question.rows) {
      countWidth = std::max(countWidth, widthOf(tally::CountText(row.count)));
      shareWidth = std::max(shareWidth, widthOf(tally::ShareText(row.shareTenths)));
    }
    countWidth = std::max(countWidth, widthOf(tally::CountText(question.unanswered)));
  }
  Columns c;
  const qreal gap = type.mm(kColumnGap);
  c.textLeft = type.mm(kIndent);
  // The bar takes a third of the width, less where huge counts leave the choice text under a quarter.
  const qreal figures = countWidth + shareWidth + 3 * gap;
  c.barWidth = std::clamp(width - c.textLeft - figures - width / 4, width / 6, width / 3);
  c.barLeft = width - c.barWidth;
  c.shareLeft = c.barLeft - gap - shareWidth;
  c.countRight = c.shareLeft - gap;
  c.textWidth = std::max(c.countRight - countWidth - gap - c.textLeft, width / 8);
  return c;
}

class BlockMaker {
 public:
  BlockMaker(const tally::ResultFigures& summary, const Typography& type, qreal width, qreal pageHeight)
      : summary_(summary),
        type_(type),
        width_(width),
        columns_(ColumnsFor(summary, type, width)),
        pageHeight_(pageHeight) {}

  Block head(const QDateTime& talliedAt) const {
    std::vector<Line> lines = cut(summary_.title, TextStyle::Title, 0, width_);
    appendSpaced(lines, cut(summary_.description, TextStyle::Body, 0, width_), kBodySpace);

    const QString respondents =
        FromCp932(base::Fill(texts::kRespondents, {tally::CountText(static_cast<std::int64_t>(summary_.respondents))}));
    Line figures = TextLine(type_, respondents, TextStyle::Body, 0);
    figures.texts.push_back(
        {QPointF(type_.width(TextStyle::Body, respondents) + type_.mm(2 * kColumnGap), type_.baseline(TextStyle::Body)),
         qt_text::FromCp932Filled(texts::kTalliedAt, {DateAndTime(talliedAt)}), TextStyle::Body});
    figures.spaceAbove = type_.mm(kBodySpace);
    lines.push_back(std::move(figures));

    Line rule;
    rule.height = type_.mm(3);
    rule.boxes.push_back({QRectF(0, type_.mm(1.5), width_, type_.mm(0.3)), kRuleColor});
    lines.push_back(std::move(rule));

    Block block;
    for (Line& line : lines) block.groups.push_back({{std::move(line)}});
    return block;
  }

  Block question(const tally::QuestionFigures& question) const {
    const QString number = FromCp932(tally::QuestionNumberText(question.number));
    const qreal wordingLeft = type_.width(TextStyle::Heading, number) + type_.mm(kColumnGap);
    std::vector<Line> heading =
        cut(tally::HeadingWording(question), TextStyle::Heading, wordingLeft, width_ - wordingLeft);
    heading.front().texts.push_back({QPointF(0, type_.baseline(TextStyle::Heading)), number, TextStyle::Heading});
    heading.front().spaceAbove = type_.mm(kQuestionSpace);

    std::vector<Group> body = question.kind == survey::QuestionKind::FreeText ? answers(question) : rows(question);
    Block block;
    block.continued = TextLine(type_, qt_text::FromCp932Filled(texts::kContinued, {number}), TextStyle::Heading, 0);
    // The heading goes with the first row or answer: never alone at the foot of a page.
    block.groups.push_back({std::move(heading)});
    if (!body.empty()) {
      body.front().lines.front().spaceAbove = type_.mm(kBodySpace);
      for (Line& line : body.front().lines) block.groups.front().lines.push_back(std::move(line));
      std::move(body.begin() + 1, body.end(), std::back_inserter(block.groups));
    }
    return block;
  }

 private:
  static void appendSpaced(std::vector<Line>& lines, std::vector<Line> more, qreal space) {
    more.front().spaceAbove = space;
    std::move(more.begin(), more.end(), std::back_inserter(lines));
  }

  // A choice row: the choice text, wrapped in its column; on its first line the count, the share and the bar,
  // whose length is the count's share of the respondents (the whole width: everyone; a share above 100 % fills
  // it).
  Group row(const tally::ChoiceRow& row) const {
    const Columns& c = columns_;
    std::vector<Line> lines = cut(row.text, TextStyle::Body, c.textLeft, c.textWidth);
    Line& first = lines.front();
    first.spaceAbove = type_.mm(kItemSpace);
    const qreal baseline = type_.baseline(TextStyle::Body);
    const QString count = FromCp932(tally::CountText(row.count));
    first.texts.push_back(
        {QPointF(c.countRight - type_.width(TextStyle::Body, count), baseline), count, TextStyle::Body});
    first.texts.push_back(
        {QPointF(c.shareLeft, baseline), FromCp932(tally::ShareText(row.shareTenths)), TextStyle::Body});
    const qreal barHeight = first.height * kBarHeight;
    const QRectF track(c.barLeft, (first.height - barHeight) / 2, c.barWidth, barHeight);
    first.boxes.push_back({track, kTrackColor});
    const qreal share = summary_.respondents == 0
                            ? 0
                            : std::min(1.0, static_cast<double>(row.count) / static_cast<double>(summary_.respondents));
    if (share > 0) {
      const QColor fill = row.row == tally::kUnansweredLine ? kUnansweredBarColor : BarFill(row.row);
      first.boxes.push_back({QRectF(track.topLeft(), QSizeF(track.width() * share, barHeight)), fill});
    }
    return {std::move(lines)};
  }

  static QColor BarFill(int row) {
    const tally::BarColor& color = tally::BarColorOf(row);
    return QColor(color.red, color.green, color.blue);
  }

  // The choice rows, the row of those who left the question unanswered, and the line of its base, with the
  // note under a several-choice question that its shares may add up to more than 100 %.
  std::vector<Group> rows(const tally::QuestionFigures& question) const {
    std::vector<Group> groups;
    for (const tally::ChoiceRow& r : question.rows) groups.push_back(row(r));
    groups.push_back(row(tally::UnansweredRow(question)));
    Group base = this->base(question);
    if (tally::IsSeveralChoices(question)) {
      std::vector<Line> note = TextLines(type_, FromCp932(tally::SeveralChoicesNote()), TextStyle::Body,
                                         columns_.textLeft, width_ - columns_.textLeft);
      std::move(note.begin(), note.end(), std::back_inserter(base.lines));
    }
    groups.push_back(std::move(base));
    return groups;
  }

  // The line of the question's base: "回答 7人　無回答 1人".
  Group base(const tally::QuestionFigures& question) const {
    Group base{{TextLine(type_, FromCp932(tally::AnsweredText(question)), TextStyle::Body, columns_.textLeft)}};
    base.lines.front().spaceAbove = type_.mm(kItemSpace);
    return base;
  }

  // A text of the survey or of an answer, cut where it is longer than a page.
  std::vector<Line> cut(std::string_view cp932, TextStyle style, qreal left, qreal width) const {
    return CutTextLines(type_, cp932, style, left, width, LinesPerPage(type_, style, pageHeight_));
  }

  // The answers counted, most frequent first: each entry after a mark and wrapped beside it, one longer than
  // a page cut at its foot, with its count at the right margin on its last line.
  std::vector<Group> answers(const tally::QuestionFigures& question) const {
    std::vector<Group> groups;
    const qreal left = type_.mm(kIndent);
    const std::vector<tally::AnswerCount>& counts = question.counted.entries();
    if (counts.empty()) {
      groups.push_back({{TextLine(type_, FromCp932(texts::kNoAnswers), TextStyle::Body, left)}});
      groups.push_back(base(question));
      return groups;
    }
    const QString mark = FromCp932(texts::kAnswerMark);
    const qreal textLeft = left + type_.width(TextStyle::Body, mark);
    // The first entry's count is the largest, and no narrower than any other.
    const qreal countWidth = type_.width(TextStyle::Body, FromCp932(tally::CountText(counts.front().count)));
    const qreal textRight = width_ - countWidth - type_.mm(kColumnGap);
    const qreal baseline = type_.baseline(TextStyle::Body);
    // Entries come in runs of one count (most of them "1人"): each run's text is measured once.
    std::int64_t runCount = -1;
    QString count;
    qreal countLeft = 0;
    for (const tally::AnswerCount& entry : counts) {
      std::vector<Line> lines = cut(entry.text, TextStyle::Body, textLeft, textRight - textLeft);
      lines.front().spaceAbove = type_.mm(kItemSpace);
      lines.front().texts.push_back({QPointF(left, baseline), mark, TextStyle::Body});
      if (entry.count != runCount) {
        runCount = entry.count;
        count = FromCp932(tally::CountText(entry.count));
        countLeft = width_ - type_.width(TextStyle::Body, count);
      }
      lines.back().texts.push_back({QPointF(countLeft, baseline), count, TextStyle::Body});
      groups.push_back({std::move(lines)});
    }
    groups.push_back(base(question));
    return groups;
  }

  const tally::ResultFigures& summary_;
  const Typography& type_;
  qreal width_;
  Columns columns_;
  qreal pageHeight_;
};

}  // namespace

std::vector<Block> LayOutBlocks(const tally::ResultFigures& summary, const QDateTime& talliedAt, const Typography& type,
                                qreal width, qreal pageHeight) {
  const BlockMaker maker(summary, type, width, pageHeight);
  std::vector<Block> blocks;
  blocks.push_back(maker.head(talliedAt));
  for (const tally::QuestionFigures& question : summary.questions) blocks.push_back(maker.question(question));
  return blocks;
}

}  // namespace report
