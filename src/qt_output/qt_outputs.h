#pragma once
// What leaves the window, on the desktop: Qt's print dialog and a printer, Qt's save dialog and the report as
// a PDF file or the tally as a workbook, the clipboard, the serving dialog. The window's picture is the window
// widget as it shows now.
#include <QDialog>
#include <QPointer>
#include <QPrinter>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "qt/peers.h"
#include "serving/survey_server.h"
#include "window/app/outputs.h"

namespace qt_output {

class QtOutputs : public window::Outputs {
 public:
  // The dialogs open over `window`, whose picture is copied; `queue` is applied first, so that both show
  // what the window's controls hold.
  QtOutputs(QWidget* window, qt::FlushQueue& queue) : window_(window), queue_(queue) {}

  void print(const tally::ResultDocument& report, const std::string& proposedPath) override;
  std::optional<std::string> chooseReportFile(const std::string& proposedPath) override;
  void writeReportPdf(const std::string& path, const tally::ResultDocument& report) override;
  std::optional<std::string> chooseWorkbookFile(const std::string& proposedPath) override;
  void writeWorkbook(const std::string& path, const tally::ResultDocument& report,
                     const tally::RespondentRows& rows) override;
  void copyWindowPicture() override;
  void showCrossTables(window::CrossTableDialog& dialog) override;
  // One serving at a time: asked again while its dialog is open, the dialog is brought to the front.
  bool serveAnswers(const survey::SurveyFolder& folder, const survey::Survey& survey,
                    std::function<void()> ended) override;
  // The serving dialog while it is open, else null.
  QDialog* serveDialog() const { return serveDialog_; }
  // Where serving listens: by default every address of the machine at the default port.
  void setServeSettings(serving::ServeSettings settings) { serveSettings_ = std::move(settings); }

 private:
  // The print dialog for a document titled `title`; `paint` paints it on the printer once the dialog is
  // accepted, false when the printer would not start.
  void printWith(const base::Bytes& title, const std::string& proposedPath,
                 const std::function<bool(QPrinter&)>& paint);
  // The save dialog, titled `title`, offering files that `filter` names; `suffix` is added to a name without.
  std::optional<std::string> chooseFile(std::string_view title, std::string_view filter, const QString& suffix,
                                        const std::string& proposedPath);
  QWidget* window_;
  qt::FlushQueue& queue_;
  QPointer<QDialog> serveDialog_;
  serving::ServeSettings serveSettings_;
};

}  // namespace qt_output
