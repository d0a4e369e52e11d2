#include "qt_output/qt_outputs.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <optional>
#include <span>
#include <string_view>

#include "base/errors.h"
#include "qt/busy_pointer.h"
#include "qt/display.h"
#include "qt/folder_on_disk.h"
#include "qt_output/qt_cross_dialog.h"
#include "qt_output/qt_output_texts.h"
#include "report/report_painting.h"
#include "report/report_pdf.h"
#include "serve_window/serve_dialog.h"
#include "workbook/workbook.h"

namespace qt_output {

namespace {

// A dialog is titled, and named for a screen reader, by its fixed text.
void Name(QWidget& dialog, std::string_view title) {
  dialog.setWindowTitle(qt::DisplayText(title));
  dialog.setAccessibleName(qt::DisplayText(title));
}

// The path the save dialog gave, as bytes for the system calls. A folder whose name is no UTF-8 (a survey
// unzipped from Windows) reaches Qt as text that names nothing on disk: it is taken back to the folder it
// reads as.
std::string PathOnDisk(const QString& chosen) {
  const QFileInfo file(chosen);
  if (!QFileInfo::exists(file.absolutePath())) {
    if (const std::optional<std::string> folder = qt::FolderOnDisk(file.absolutePath())) {
      return *folder + '/' + QFile::encodeName(file.fileName()).toStdString();
    }
  }
  return QFile::encodeName(chosen).toStdString();
}

// Sets the file that printing to a file proposes, and leaves the printer the dialog starts on as it was:
// naming a file turns a printer to PDF output, which would put the file printer first in the dialog.
void ProposeOutputFile(QPrinter& printer, const QString& file) {
  const QPrinter::OutputFormat format = printer.outputFormat();
  const QString printerName = printer.printerName();
  printer.setOutputFileName(file);
  if (format == QPrinter::NativeFormat) {
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(printerName);
  }
}

}  // namespace

void QtOutputs::printWith(const base::Bytes& title, const std::string& proposedPath,
                          const std::function<bool(QPrinter&)>& paint) {
  queue_.flush();
  QPrinter printer(QPrinter::HighResolution);
  // The PDF's title is the survey's; the file the dialog proposes for printing to a file is the window's
  // own, not one made up from that title (which may name a folder that is not there).
  printer.setDocName(qt::DisplayText(title));
  ProposeOutputFile(printer, QFile::decodeName(QByteArray::fromStdString(proposedPath)));
  report::SetReportPage(printer);
  QPrintDialog dialog(&printer, window_);
  Name(dialog, texts::kPrintTitle);
  // The whole report is printed: there is no selection, and no page to print on its own.
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  {
    const qt::NormalPointer pointer;  // the dialog wants an answer in the middle of the command
    if (dialog.exec() != QDialog::Accepted) return;
  }
  if (!paint(printer)) throw base::AppError(base::Bytes(texts::kPrintFailed));
}

void QtOutputs::print(const tally::ResultDocument& report, const std::string& proposedPath) {
  printWith(report.figures.title, proposedPath,
            [&](QPrinter& printer) { return report::PaintReport(report, printer); });
}

std::optional<std::string> QtOutputs::chooseFile(std::string_view title, std::string_view filter, const QString& suffix,
                                                 const std::string& proposedPath) {
  queue_.flush();
  const qt::NormalPointer pointer;
  QFileDialog dialog(window_);
  Name(dialog, title);
  dialog.setAcceptMode(QFileDialog::AcceptSave);  // asks before a file there is replaced
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(qt::DisplayText(filter));
  dialog.setDefaultSuffix(suffix);
  dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(proposedPath)));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return PathOnDisk(dialog.selectedFiles().constFirst());
}

std::optional<std::string> QtOutputs::chooseReportFile(const std::string& proposedPath) {
  return chooseFile(texts::kSavePdfTitle, texts::kPdfFilter, QStringLiteral("pdf"), proposedPath);
}

std::optional<std::string> QtOutputs::chooseWorkbookFile(const std::string& proposedPath) {
  return chooseFile(texts::kSaveWorkbookTitle, texts::kWorkbookFilter, QStringLiteral("xlsx"), proposedPath);
}

void QtOutputs::writeWorkbook(const std::string& path, const tally::ResultDocument& report,
                              const tally::RespondentRows& rows) {
  const tally::RespondentRows* folderRows = &rows;
  workbook::WriteWorkbook(path, report, std::span(&folderRows, 1));
}

void QtOutputs::writeReportPdf(const std::string& path, const tally::ResultDocument& report) {
  report::WriteReportPdf(path, report);
}

void QtOutputs::showCrossTables(window::CrossTableDialog& dialog) {
  queue_.flush();
  const qt::NormalPointer pointer;  // the dialog is worked in the middle of the command
  ShowCrossTableDialog(dialog, window_);
}

void QtOutputs::copyWindowPicture() {
  queue_.flush();
  QApplication::clipboard()->setImage(window_->grab().toImage());
}

// The server starts before the dialog opens: one that cannot listen leaves the error box and no dialog.
bool QtOutputs::serveAnswers(const survey::SurveyFolder& folder, const survey::Survey& survey,
                             std::function<void()> ended) {
  if (serveDialog_ != nullptr) {
    serveDialog_->raise();
    serveDialog_->activateWindow();
    return false;
  }
  auto* dialog = new serve_window::ServeDialog(serve_window::ServeSurvey(folder, survey, serveSettings_), window_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // Told while the window is still whole: the dialog finishes on 受付を終了, on closing, and when the window
  // closes, never only while the window is being taken apart.
  if (ended) QObject::connect(dialog, &QDialog::finished, dialog, [ended = std::move(ended)](int) { ended(); });
  serveDialog_ = dialog;
  dialog->show();
  return true;
}

}  // namespace qt_output
