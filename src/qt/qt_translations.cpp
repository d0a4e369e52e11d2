#include "qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace qt {

QtTranslations::QtTranslations(const QLocale& locale) {
  // "qtbase" holds the texts of every Qt module the program uses (widgets, dialogs, printing).
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (translator_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
    QCoreApplication::installTranslator(&translator_);
  }
}

}  // namespace qt
