#pragma once
// Qt's own texts in the user's language: the buttons of standard boxes, the file and folder choosers and
// the print dialog, from the translations the system installs with Qt (Debian's qt6-translations-l10n).
// The program's own texts are fixed bytes and never pass through a translator.
#include <QLocale>
#include <QTranslator>

namespace qt {

// Installs Qt's translation for `locale` into the running application for as long as it lives, so make it
// right after the application and before the first dialog: a dialog takes its texts as it is made. For a
// language without a translation (or the C locale) Qt keeps its built-in English.
class QtTranslations {
 public:
  explicit QtTranslations(const QLocale& locale = QLocale::system());
  QtTranslations(const QtTranslations&) = delete;
  QtTranslations& operator=(const QtTranslations&) = delete;

 private:
  QTranslator translator_;  // leaves the application as it is destroyed
};

}  // namespace qt
