/*
 * Builds one font and one metrics object per text style for a single paint device, then derives
 * line heights, baselines, millimetre conversions and line breaks from them. All results are
 * therefore in that device's units.
 */
#include "report/typography.h"

#include <QTextLayout>
#include <QTextOption>

#include "qt_text/gothic_faces.h"

namespace report {

namespace {

// Rows are looked up by the TextStyle value, so their order must follow the enum.
struct StyleOf {
  qreal points;
  bool bold;
};
// Title, Heading, Body, Small.
constexpr StyleOf kStyleOf[] = {{18, true}, {12, true}, {10.5, false}, {9, false}};

// Lines are spaced a little wider than the face's own height, for reading on paper.
constexpr qreal kLineSpacing = 1.3;

}  // namespace

Typography::Typography(QPaintDevice& device) : device_(device) {
  for (std::size_t i = 0; i < kStyles; ++i) {
    QFont& font = fonts_[i];
    font.setFamilies(qt_text::GothicFamilies(qt_text::GothicFace::Proportional));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(kStyleOf[i].points);
    font.setBold(kStyleOf[i].bold);
    // Appended in the order of fonts_, so one index serves both.
    metrics_.emplace_back(font, &device);
  }
}

qreal Typography::lineHeight(TextStyle style) const { return metrics(style).height() * kLineSpacing; }

qreal Typography::baseline(TextStyle style) const {
  const QFontMetricsF& m = metrics(style);
  // The extra spacing is halved above and below: height 10 and ascent 8 give a line of 13 and a
  // baseline at 1.5 + 8 = 9.5.
  return (lineHeight(style) - m.height()) / 2 + m.ascent();
}

qreal Typography::mm(qreal millimetres) const { return millimetres * device_.logicalDpiY() / 25.4; }

std::vector<QString> Typography::wrap(const QString& text, TextStyle style, qreal width) const {
  QTextLayout layout(text, font(style), &device_);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  std::vector<QString> lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // The width comes first: the line's text length depends on it.
    line.setLineWidth(width);
    lines.push_back(text.mid(line.textStart(), line.textLength()));
  }
  layout.endLayout();
  if (lines.empty()) lines.emplace_back();
  return lines;
}

}  // namespace report
