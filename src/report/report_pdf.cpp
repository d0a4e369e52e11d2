/*
 * Builds the PDF in memory, then hands its bytes to the output file in one call, so the target
 * path is not touched while the report is being painted.
 */
#include "report/report_pdf.h"

#include <QBuffer>
#include <QPdfWriter>
#include <string_view>

#include "base/output_file.h"
#include "qt_text/cp932_text.h"
#include "report/report_painting.h"

namespace report {

QByteArray ReportPdf(const tally::ResultDocument& document) {
  QByteArray pdf;
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(qt_text::FromCp932(document.figures.title));
    // The page has to be set before painting, which lays out for the writer's current size.
    SetReportPage(writer);
    PaintReport(document, writer);
  }  // the writer finishes the document as it goes
  return pdf;
}

base::FileStamp WriteReportPdf(const base::Bytes& path, const tally::ResultDocument& document) {
  const QByteArray pdf = ReportPdf(document);
  return base::WriteOutputFile(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

}  // namespace report
