#include "report_offscreen/offscreen_report.h"

#include <QGuiApplication>
#include <memory>

#include "report/report_painting.h"
#include "report/report_pdf.h"

namespace report_offscreen {

namespace {

// The platform is given as Qt's own argument, which outweighs QT_QPA_PLATFORM: the environment is left as
// it is for any process this one starts.
int qtArgc = 3;
char programName[] = "torivo3-syuukei";
char platformOption[] = "-platform";
char offscreen[] = "offscreen";
char* qtArgv[] = {programName, platformOption, offscreen, nullptr};

// Qt's notes on its setup (no XDG_RUNTIME_DIR under cron, a font it substitutes) would reach a script's
// standard error, where only the program's own lines belong: a failure to write comes as an error anyway.
QtMessageHandler defaultHandler = nullptr;

void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) defaultHandler(type, context, message);
}

// Qt's own notes kept quiet for its lifetime.
class QuietQt {
 public:
  QuietQt() { defaultHandler = qInstallMessageHandler(QuietHandler); }
  ~QuietQt() { qInstallMessageHandler(defaultHandler); }
  QuietQt(const QuietQt&) = delete;
  QuietQt& operator=(const QuietQt&) = delete;
};

}  // namespace

void WriteReportOffscreen(const std::string& path, const tally::ResultDocument& document) {
  const QuietQt quiet;
  std::unique_ptr<QGuiApplication> application;
  if (QGuiApplication::instance() == nullptr) application = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
  report::WriteReportPdf(base::Bytes(path), document);
}

}  // namespace report_offscreen
