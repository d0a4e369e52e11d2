#pragma once
// What leaves the window, on the desktop: Qt's print dialog and a printer, Qt's save dialog and the report as
// a PDF file, the clipboard. The window's picture is the window widget as it shows now.
#include <QWidget>

#include "qt/peers.h"
#include "window/app/outputs.h"

namespace qt_output {

class QtOutputs : public window::Outputs {
 public:
  // The dialogs open over `window`, whose picture is copied; `queue` is applied first, so that both show
  // what the window's controls hold.
  QtOutputs(QWidget* window, qt::FlushQueue& queue) : window_(window), queue_(queue) {}

  void print(const window::TallyReport& report, const std::string& proposedPath) override;
  std::optional<std::string> chooseReportFile(const std::string& proposedPath) override;
  void writeReportPdf(const std::string& path, const window::TallyReport& report) override;
  void copyWindowPicture() override;

 private:
  QWidget* window_;
  qt::FlushQueue& queue_;
};

}  // namespace qt_output
