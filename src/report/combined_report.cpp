/*
 * Joins the comparison's blocks and the cross tables' into one report and sends it to a paged
 * device, to memory or to a file. Writing the file makes the PDF in memory first, and making the
 * PDF goes through the same painting as a printer does, so the order of the blocks is settled in
 * one place.
 */
#include "report/combined_report.h"

#include <QBuffer>
#include <QPdfWriter>
#include <string_view>

#include "base/output_file.h"
#include "qt_text/cp932_text.h"
#include "report/comparison_blocks.h"
#include "report/cross_table_blocks.h"
#include "report/report_painting.h"

namespace report {

bool PaintCombinedReport(const tally::CombinedTally& combined, const std::vector<std::string>& folders,
                         const QDateTime& talliedAt, QPagedPaintDevice& device,
                         const std::vector<tally::CrossTable>& crosses) {
  return PaintLaidOutReport(
      [&](const Typography& type, qreal width, qreal pageHeight) {
        std::vector<Block> blocks = LayOutCombinedBlocks(combined, folders, talliedAt, type, width, pageHeight);
        // Appended after all the comparison's blocks; without cross tables the loop adds nothing.
        for (Block& block : LayOutCrossTables(combined.total, crosses, type, width, pageHeight))
          blocks.push_back(std::move(block));
        return blocks;
      },
      device);
}

QByteArray CombinedReportPdf(const tally::CombinedTally& combined, const std::vector<std::string>& folders,
                             const QDateTime& talliedAt, const std::vector<tally::CrossTable>& crosses) {
  QByteArray pdf;
  // The buffer writes into pdf through this pointer, so pdf is declared first and outlives it.
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(qt_text::FromCp932(combined.total.title));
    // Set before painting, which takes the device's pages as they are set.
    SetReportPage(writer);
    PaintCombinedReport(combined, folders, talliedAt, writer, crosses);
  }  // the writer finishes the document as it goes
  return pdf;
}

base::FileStamp WriteCombinedReportPdf(const base::Bytes& path, const tally::CombinedTally& combined,
                                       const std::vector<std::string>& folders, const QDateTime& talliedAt,
                                       const std::vector<tally::CrossTable>& crosses) {
  // The whole PDF exists in memory before the output file is touched.
  const QByteArray pdf = CombinedReportPdf(combined, folders, talliedAt, crosses);
  return base::WriteOutputFile(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

}  // namespace report
