// Qt's own texts follow the user's language, through the translations installed with Qt; the program's
// own boxes keep their texts.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <optional>

#include "qt/qt_folder_dialogs.h"
#include "qt/qt_translations.h"
#include "when_modal_opens.h"

namespace {

// Each call builds a new box, so the button's text is looked up under the translations installed
// at that moment. The box is never shown, and the text is returned as a copy before the box and
// its button go.
QString StandardButtonText(QMessageBox::StandardButton which) {
  QMessageBox box;
  box.setStandardButtons(which);
  return box.button(which)->text();
}

TEST(QtTranslations, StandardButtonsSpeakTheLanguageOfTheLocale) {
  struct Case {
    const char* what;
    QLocale locale;
    const char* cancel;
    const char* save;
  };
  const Case cases[] = {
      {"Japanese", QLocale(QLocale::Japanese, QLocale::Japan), "キャンセル", "保存"},
      {"Japanese, without a country", QLocale(QLocale::Japanese), "キャンセル", "保存"},
      {"English keeps Qt's own texts", QLocale(QLocale::English, QLocale::UnitedStates), "Cancel", "Save"},
      {"the C locale", QLocale::c(), "Cancel", "Save"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    {
      // The translations last as long as this object. The inner block ends its life before the
      // check below, which expects English again even after a Japanese case.
      const qt::QtTranslations translations(test.locale);
      EXPECT_EQ(StandardButtonText(QMessageBox::Cancel), QString::fromUtf8(test.cancel));
      EXPECT_EQ(StandardButtonText(QMessageBox::Save), QString::fromUtf8(test.save));
      // The error box's button, which the window's boxes show in every language.
      EXPECT_EQ(StandardButtonText(QMessageBox::Ok), QStringLiteral("OK"));
    }
    EXPECT_EQ(StandardButtonText(QMessageBox::Cancel), QStringLiteral("Cancel")) << "the translation stayed";
  }
}

TEST(QtTranslations, TheFolderChooserSpeaksJapanese) {
  const qt::QtTranslations translations(QLocale(QLocale::Japanese, QLocale::Japan));
  QStringList buttons;
  // This must be set up before chooseFolder(), which does not return until the dialog closes. The
  // texts are copied out because the chooser's buttons do not outlive it.
  testing_support::WhenModalOpens<QFileDialog>([&](QFileDialog& chooser) {
    for (const QPushButton* button : chooser.findChild<QDialogButtonBox*>()->findChildren<QPushButton*>()) {
      buttons << button->text();
    }
    // Rejecting closes the chooser, and chooseFolder() then gives no folder.
    chooser.reject();
  });
  qt::QtFolderDialogs dialogs;
  EXPECT_EQ(dialogs.chooseFolder(), std::nullopt);
  EXPECT_TRUE(buttons.contains(QString::fromUtf8("キャンセル")))
      << buttons.join(u'|').toStdString() << ": is Qt's Japanese translation (qt6-translations-l10n) installed?";
  // The Japanese text alone would not rule out an untranslated button beside it.
  EXPECT_FALSE(buttons.contains(QStringLiteral("Cancel")));
}

}  // namespace
