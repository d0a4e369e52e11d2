#include "qt_text/gothic_faces.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>

#include "qt_text/cp932_text.h"
#include "qt_text/qt_text_texts.h"

namespace qt_text {

namespace {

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

// A family the machine lacks is left out rather than listed: Qt would search the fallbacks for it again for
// every size and script, a good part of the start-up.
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

}  // namespace

const QStringList& GothicFamilies(GothicFace face) {
  static const QStringList proportional =
      InstalledFamilies(FromCp932(texts::kProportionalFontName), QStringLiteral("IPAPGothic"), false);
  static const QStringList fixedPitch =
      InstalledFamilies(FromCp932(texts::kFixedFontName), QStringLiteral("IPAGothic"), true);
  return face == GothicFace::FixedPitch ? fixedPitch : proportional;
}

QFont GothicFont(int pixels, bool bold) {
  QFont font;
  font.setFamilies(GothicFamilies(GothicFace::Proportional));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace qt_text
