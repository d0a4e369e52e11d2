#include "qt/display.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPalette>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <deque>

#include "base/text.h"
#include "qt_text/cp932_text.h"
#include "qt_text/gothic_faces.h"

namespace qt {

namespace {

QStringList FamiliesFor(toolkit::FontFace face) {
  return qt_text::GothicFamilies(face == toolkit::FontFace::FixedPitch ? qt_text::GothicFace::FixedPitch
                                                                       : qt_text::GothicFace::Proportional);
}

// The window uses a handful of fonts on some two hundred controls: each is made once, and the copies
// share it, so that Qt looks its face up and measures with it once rather than per control. A fixed-pitch
// font's cell is measured once as well: the panels' rows are a hundred-odd labels of the same face and size.
struct MadeFont {
  toolkit::Font font;
  QFont qfont;
  int cellWidth = 0;  // measured when first needed
};

MadeFont& Made(const toolkit::Font& font) {
  static std::deque<MadeFont> made;  // a deque keeps the records in place as it grows
  for (MadeFont& record : made) {
    if (record.font == font) return record;
  }
  QFont qfont;
  qfont.setFamilies(FamiliesFor(font.face));
  qfont.setStyleHint(font.face == toolkit::FontFace::FixedPitch ? QFont::Monospace : QFont::SansSerif);
  qfont.setPixelSize(std::max(1, font.pixelSize));
  qfont.setBold(font.bold);
  return made.emplace_back(MadeFont{font, qfont});
}

}  // namespace

QString DisplayText(std::string_view cp932, std::size_t maxChars) {
  std::size_t end = 0;
  std::size_t last = 0;  // where the last character kept starts
  for (std::size_t chars = 0; end < cp932.size() && chars < maxChars; ++chars) {
    last = end;
    end = base::NextCharStart(cp932, end);
  }
  end = std::min(end, cp932.size());
  if (end == last + 1 && base::IsLeadByte(static_cast<unsigned char>(cp932[last]))) end = last;
  return qt_text::FromCp932(cp932.substr(0, end));
}

QString WithLineBreaks(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

QFont QtFont(const toolkit::Font& font) { return Made(font).qfont; }

int CellWidth(const QFont& fixedPitchFont) {
  const double advance = QFontMetricsF(fixedPitchFont).horizontalAdvance(QLatin1Char(' '));
  return std::max(1, static_cast<int>(std::floor(advance + 0.5)));
}

QColor QtColor(toolkit::Color color) {
  switch (color.system) {
    case toolkit::Color::System::ButtonFace:
      return QApplication::palette().color(QPalette::Button);
    case toolkit::Color::System::Window:
      return QApplication::palette().color(QPalette::Base);
    case toolkit::Color::System::None:
      break;
  }
  return QColor(color.r, color.g, color.b);
}

int TextWidth(std::string_view cp932, const QString& shown, const toolkit::Font& font, const QFont& qfont) {
  if (font.face == toolkit::FontFace::FixedPitch) {
    MadeFont& made = Made(font);
    if (made.cellWidth == 0) made.cellWidth = CellWidth(made.qfont);
    const std::size_t cell = static_cast<std::size_t>(made.cellWidth);
    const std::size_t cells = std::max<std::size_t>(1, std::min(cp932.size(), kMaxLabelWidth / cell + 1));
    return static_cast<int>(std::min<std::size_t>(cells * cell, kMaxLabelWidth));
  }
  const QFontMetricsF metrics(qfont);
  const double width = shown.isEmpty() ? metrics.horizontalAdvance(QLatin1Char(' ')) : metrics.horizontalAdvance(shown);
  return static_cast<int>(std::min<double>(std::ceil(width), kMaxLabelWidth));
}

}  // namespace qt
