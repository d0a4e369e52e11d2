#include "qt/qt_folder_dialogs.h"

#include <QDir>
#include <QFile>
#include <cstring>

#include "qt/display.h"
#include "qt/folder_chooser.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_texts.h"
#include "qt_text/sentence_text.h"

namespace qt {

std::optional<std::string> QtFolderDialogs::chooseFolder() {
  FolderChooser chooser(DisplayText(texts::kChooserTitle), QDir::homePath());
  if (sample_) OfferSampleSurvey(chooser, *sample_);
  if (newSurvey_) chooser.offerNewSurvey(newSurvey_);
  if (chooser.exec() != QDialog::Accepted) return std::nullopt;
  return chooser.chosen();
}

namespace {

QString FolderName(const std::string& folder) { return QFile::decodeName(QByteArray::fromStdString(folder)); }

}  // namespace

void QtFolderDialogs::showFolderError(const std::string& folder, int error) {
  // The system's reason in the user's language, as the C library gives it once Qt has set the locale.
  const QString text = qt_text::FromCp932Filled(texts::kFolderNotOpened, {FolderName(folder)}) + QLatin1Char('\n') +
                       QString::fromLocal8Bit(std::strerror(error));
  ShowErrorBox(nullptr, DisplayText(texts::kFolderErrorCaption), text);
}

void QtFolderDialogs::showNoSurvey(const std::string& folder, const std::string& file, const std::string& reason) {
  const QString text = qt_text::FromCp932Filled(texts::kNoSurvey, {FolderName(folder)}) + QLatin1Char('\n') +
                       QString::fromStdString(file) + QStringLiteral(": ") + QString::fromLocal8Bit(reason);
  ShowErrorBox(nullptr, DisplayText(texts::kFolderErrorCaption), text);
}

}  // namespace qt
