#pragma once
// The report laid out as lines: what each line draws, and which lines keep together on a page. Positions are
// in the device's units, relative to the line's top-left corner at the left margin.
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "report/typography.h"

namespace report {

struct TextPiece {
  QPointF baselineStart;
  QString text;
  TextStyle style = TextStyle::Body;
};

struct BoxPiece {
  QRectF rect;
  QColor fill;
};

struct Line {
  qreal height = 0;
  qreal spaceAbove = 0;         // left out at the top of a page
  std::vector<BoxPiece> boxes;  // drawn first, under the texts
  std::vector<TextPiece> texts;
};

// Lines that go on one page together where they fit one: a question's heading with its first row or answer,
// a choice row, one answer.
struct Group {
  std::vector<Line> lines;
};

// The report's head, one question, or a cross table. A block is not split across pages unless it is longer than a page;
// a page it goes on to starts with its `continued` line.
struct Block {
  std::vector<Group> groups;
  std::optional<Line> continued;
  bool ownPage = false;  // starts a page of its own (a cross table), nothing after it on that page
};

// Spaces in millimetres that every part of the report keeps alike: above the first line under a heading,
// above each further row or answer, between columns; and the colour of the rules under heads and rows.
inline constexpr qreal kBodySpace = 2;
inline constexpr qreal kItemSpace = 1;
inline constexpr qreal kColumnGap = 3;
inline const QColor kRuleColor(128, 128, 128);

// One line of one text, starting at x.
Line TextLine(const Typography& type, QString text, TextStyle style, qreal x);

// The text wrapped into lines that start at x, within `width`.
std::vector<Line> TextLines(const Typography& type, const QString& text, TextStyle style, qreal x, qreal width);

}  // namespace report
