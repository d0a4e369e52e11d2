/*
 * Makes positioned lines out of text: each line holds one piece, set on its style's baseline, and
 * a wrapped text gives one such line per part.
 */
#include "report/report_lines.h"

namespace report {

Line TextLine(const Typography& type, QString text, TextStyle style, qreal x) {
  Line line;
  line.height = type.lineHeight(style);
  line.texts.push_back({QPointF(x, type.baseline(style)), std::move(text), style});
  return line;
}

std::vector<Line> TextLines(const Typography& type, const QString& text, TextStyle style, qreal x, qreal width) {
  std::vector<Line> lines;
  for (QString& part : type.wrap(text, style, width)) lines.push_back(TextLine(type, std::move(part), style, x));
  return lines;
}

}  // namespace report
