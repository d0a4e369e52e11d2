#include "report/report_pdf.h"

#include <QBuffer>
#include <QPdfWriter>
#include <string_view>

#include "base/output_file.h"
#include "qt_text/cp932_text.h"
#include "report/report_painting.h"

namespace report {

QByteArray ReportPdf(const tally::TallySummary& summary, const QDateTime& talliedAt, const ReportContents& contents) {
  QByteArray pdf;
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(qt_text::FromCp932(summary.title));
    SetReportPage(writer);
    PaintReport(summary, talliedAt, writer, contents);
  }  // the writer finishes the document as it goes
  return pdf;
}

base::FileStamp WriteReportPdf(const base::Bytes& path, const tally::TallySummary& summary, const QDateTime& talliedAt,
                               const ReportContents& contents) {
  const QByteArray pdf = ReportPdf(summary, talliedAt, contents);
  return base::WriteOutputFile(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

}  // namespace report
