// Writes the report of a survey folder's tally, as the window's tally would give it, without a window:
//
//   report_of_folder START_FOLDER OUT.pdf [YYYY-MM-DDTHH:MM]
//
// The date and time of the tally default to now. scripts/report-picture.sh makes the README's picture of the
// report with it.
#include <QDateTime>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "report/report_pdf.h"
#include "support/folder_summary.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s START_FOLDER OUT.pdf [YYYY-MM-DDTHH:MM]\n", argv[0]);
    return 2;
  }
  const QDateTime at =
      argc == 4 ? QDateTime::fromString(QString::fromLocal8Bit(argv[3]), Qt::ISODate) : QDateTime::currentDateTime();
  try {
    const std::chrono::system_clock::time_point talliedAt{std::chrono::milliseconds(at.toMSecsSinceEpoch())};
    report::WriteReportPdf(argv[2], {testing_support::SummarizeFolder(argv[1]), talliedAt});
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
  return 0;
}
