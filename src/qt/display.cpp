#include "qt/display.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPalette>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include "base/text.h"
#include "qt/qt_texts.h"

namespace qt {

namespace {

// Debian's Qt decodes CP932 through ICU; the names are tried in this order and the first one accepted is
// kept. The decoder is stateless: a text never continues into the next one.
struct Cp932Decoder {
  const char* name = nullptr;
  QStringDecoder decoder;
  Cp932Decoder() {
    for (const char* candidate : {"Windows-31J", "CP932", "Shift_JIS"}) {
      QStringDecoder d(candidate, QStringDecoder::Flag::Stateless);
      if (d.isValid()) {
        name = candidate;
        decoder = std::move(d);
        return;
      }
    }
  }
};

Cp932Decoder& Decoder() {
  static Cp932Decoder decoder;
  return decoder;
}

// A Japanese family to fall back on when neither the Gothic face nor its IPA twin is installed; for the
// fixed-pitch face one whose Latin letters all take the same advance.
QString AnyJapaneseFamily(bool fixedPitch) {
  const QStringList families = QFontDatabase::families(QFontDatabase::Japanese);
  if (fixedPitch) {
    for (const QString& family : families) {
      QFont probe(family);
      probe.setPixelSize(16);
      const QFontMetricsF metrics(probe);
      if (QFontDatabase::isFixedPitch(family) ||
          metrics.horizontalAdvance(QLatin1Char(' ')) == metrics.horizontalAdvance(QLatin1Char('W'))) {
        return family;
      }
    }
  }
  return families.isEmpty() ? QString() : families.front();
}

// Of the Gothic face the window names and its IPA twin, those the machine has, in that order; any Japanese
// family when it has neither. A family it lacks is left out rather than listed: Qt would search the
// fallbacks for it again for every size and script, a good part of the start-up.
QStringList InstalledFamilies(const QString& named, const QString& twin, bool fixedPitch) {
  QStringList list;
  for (const QString& family : {named, twin}) {
    if (QFontDatabase::hasFamily(family)) list << family;
  }
  if (list.isEmpty()) {
    if (const QString any = AnyJapaneseFamily(fixedPitch); !any.isEmpty()) list << any;
  }
  return list;
}

QStringList FamiliesFor(toolkit::FontFace face) {
  static const QStringList proportional =
      InstalledFamilies(DisplayText(texts::kProportionalFontName), QStringLiteral("IPAPGothic"), false);
  static const QStringList fixedPitch =
      InstalledFamilies(DisplayText(texts::kFixedFontName), QStringLiteral("IPAGothic"), true);
  return face == toolkit::FontFace::FixedPitch ? fixedPitch : proportional;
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

const char* DecoderName() { return Decoder().name; }

QString DisplayText(std::string_view cp932, std::size_t maxChars) {
  std::size_t end = 0;
  for (std::size_t chars = 0; end < cp932.size() && chars < maxChars; ++chars) {
    end = base::NextCharStart(cp932, end);
  }
  end = std::min(end, cp932.size());
  Cp932Decoder& d = Decoder();
  if (d.name == nullptr) return QString::fromLatin1(cp932.data(), static_cast<qsizetype>(end));
  return d.decoder.decode(QByteArrayView(cp932.data(), static_cast<qsizetype>(end)));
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
