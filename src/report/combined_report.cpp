#include "report/combined_report.h"

#include <QBuffer>
#include <QPdfWriter>
#include <string_view>

#include "base/output_file.h"
#include "qt_text/cp932_text.h"
#include "report/comparison_blocks.h"
#include "report/report_painting.h"

namespace report {

bool PaintCombinedReport(const tally::CombinedTally& combined, const std::vector<std::string>& folders,
                         const QDateTime& talliedAt, QPagedPaintDevice& device) {
  return PaintLaidOutReport(
      [&](const Typography& type, qreal width, qreal pageHeight) {
        return LayOutCombinedBlocks(combined, folders, talliedAt, type, width, pageHeight);
      },
      device);
}

QByteArray CombinedReportPdf(const tally::CombinedTally& combined, const std::vector<std::string>& folders,
                             const QDateTime& talliedAt) {
  QByteArray pdf;
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(qt_text::FromCp932(combined.total.title));
    SetReportPage(writer);
    PaintCombinedReport(combined, folders, talliedAt, writer);
  }  // the writer finishes the document as it goes
  return pdf;
}

base::FileStamp WriteCombinedReportPdf(const base::Bytes& path, const tally::CombinedTally& combined,
                                       const std::vector<std::string>& folders, const QDateTime& talliedAt) {
  const QByteArray pdf = CombinedReportPdf(combined, folders, talliedAt);
  return base::WriteOutputFile(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

}  // namespace report
