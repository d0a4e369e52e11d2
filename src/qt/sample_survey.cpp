#include "qt/sample_survey.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>

#include "base/errors.h"
#include "base/folder_copy.h"
#include "qt/display.h"
#include "qt/folder_chooser.h"
#include "qt/guide_texts.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_texts.h"
#include "qt_text/sentence_text.h"

namespace qt {

namespace {

// The first of アンケート見本, アンケート見本2, ... in the home folder that is not there yet.
QString ProposedCopy() {
  const QString name = DisplayText(guide::texts::kSampleFolderName);
  const QDir home = QDir::home();
  QString proposed = home.filePath(name);
  for (int number = 2; number < 100 && QFileInfo(proposed).exists(); ++number) {
    proposed = home.filePath(name + QString::number(number));
  }
  return proposed;
}

QString FolderName(const std::string& folder) { return QFile::decodeName(QByteArray::fromStdString(folder)); }

void ShowNotCopied(QWidget* parent, const QString& text) {
  ShowErrorBox(parent, DisplayText(texts::kFolderErrorCaption), text);
}

}  // namespace

std::optional<std::string> InstalledSampleFolder() {
  const QString folder = QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                         QStringLiteral(TORIVO_SAMPLE_FROM_PROGRAM));
  if (!QFileInfo(folder + QStringLiteral("/data/data0.txt")).isFile()) return std::nullopt;
  return QFile::encodeName(folder).toStdString();
}

void OfferSampleSurvey(FolderChooser& chooser, const std::string& sample) {
  chooser.setOption(QFileDialog::DontUseNativeDialog);
  auto* grid = qobject_cast<QGridLayout*>(chooser.layout());
  if (grid == nullptr) return;
  auto* button = new QPushButton(DisplayText(guide::texts::kSampleButton), &chooser);
  button->setObjectName(QStringLiteral("sampleSurveyButton"));
  button->setAutoDefault(false);  // Enter in the name field still chooses the folder typed
  grid->addWidget(button, grid->rowCount(), 0, 1, grid->columnCount(), Qt::AlignLeft);
  QObject::connect(button, &QPushButton::clicked, &chooser, [&chooser, sample] {
    if (std::optional<std::string> copy = CopySampleSurvey(&chooser, sample)) chooser.choose(std::move(*copy));
  });
}

std::optional<std::string> CopySampleSurvey(QWidget* parent, const std::string& sample) {
  QFileDialog dialog(parent, DisplayText(guide::texts::kSampleCopyTitle));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // What is there already is never replaced: the copy refuses it and says so.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.selectFile(ProposedCopy());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const std::string target = QFile::encodeName(dialog.selectedFiles().front()).toStdString();
  try {
    if (base::CopyFolderAnew(sample, target) == base::FolderCopy::Copied) return target;
    ShowNotCopied(parent, qt_text::FromCp932Filled(guide::texts::kSampleExists, {FolderName(target)}));
  } catch (const base::AppError& error) {
    ShowNotCopied(parent, qt_text::FromCp932Filled(guide::texts::kSampleNotCopied, {FolderName(target)}) +
                              QLatin1Char('\n') + DisplayText(base::ErrorBoxText(error.message())));
  }
  return std::nullopt;
}

}  // namespace qt
