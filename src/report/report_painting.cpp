/*
 * Paints a tally's report on a paged device in two passes: everything is first laid out into
 * blocks and placed on pages, then each page is drawn with its number. The layout must be complete
 * before painting starts, because the total in the page number is known only then. PaintReport
 * chooses the blocks and hands them over as a callback, so that they are made with type measured
 * for that device. Page size and margins are read as they stand, so SetReportPage has to come
 * before PaintReport.
 */
#include "report/report_painting.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <functional>
#include <vector>

#include "qt_text/cp932_text.h"
#include "qt_text/sentence_text.h"
#include "report/comparison_blocks.h"
#include "report/cross_table_blocks.h"
#include "report/report_blocks.h"
#include "report/report_lines.h"
#include "report/report_pages.h"
#include "report/report_texts.h"
#include "report/typography.h"

namespace report {

namespace {

// Left, top, right, bottom in millimetres; the page number stands in the body's last line, above the bottom
// margin.
const QMarginsF kMargins(18, 15, 18, 12);

// Boxes go first, so that texts stay visible over them. Positions within a line are relative to
// its top, hence the shift by `top`.
void PaintLine(QPainter& painter, const Typography& type, const Line& line, qreal top) {
  for (const BoxPiece& box : line.boxes) painter.fillRect(box.rect.translated(0, top), box.fill);
  for (const TextPiece& text : line.texts) {
    painter.setFont(type.font(text.style));
    painter.drawText(text.baselineStart + QPointF(0, top), text.text);
  }
}

// "3 / 12", centred at the foot of the page.
void PaintPageNumber(QPainter& painter, const Typography& type, qreal top, qreal width, std::size_t page,
                     std::size_t pages) {
  const QString number = qt_text::FromCp932Filled(texts::kPageNumber, {QString::number(page), QString::number(pages)});
  painter.setFont(type.font(TextStyle::Small));
  painter.drawText(QPointF((width - type.width(TextStyle::Small, number)) / 2, top + type.baseline(TextStyle::Small)),
                   number);
}

// The blocks of a report laid out for a page body of `width` and `pageHeight`.
using ReportLayout = std::function<std::vector<Block>(const Typography& type, qreal width, qreal pageHeight)>;

// Lays the report out for the device's page and resolution, then paints it a page at a time.
bool PaintLaidOutReport(const ReportLayout& layOut, QPagedPaintDevice& device) {
  const Typography type(device);
  const qreal width = device.width();
  // The page number's line and 3 mm above it are kept out of the body, so that no block reaches
  // them.
  const qreal footer = type.lineHeight(TextStyle::Small) + type.mm(3);
  const qreal bodyHeight = device.height() - footer;
  // `pages` points into these blocks, so they must stay alive and unchanged until the last line is
  // painted.
  const std::vector<Block> blocks = layOut(type, width, bodyHeight);
  const std::vector<Page> pages = PlaceOnPages(blocks, bodyHeight);

  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setPen(Qt::black);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // A paged device starts on its first page, so a new one is asked for only from the second on.
    if (i > 0) device.newPage();
    for (const PlacedLine& placed : pages[i]) PaintLine(painter, type, *placed.line, placed.top);
    PaintPageNumber(painter, type, device.height() - type.lineHeight(TextStyle::Small), width, i + 1, pages.size());
  }
  return painter.end();
}

}  // namespace

QDateTime TalliedAt(std::chrono::system_clock::time_point ended) {
  // Anything finer than a millisecond is dropped, as QDateTime keeps no more.
  const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(ended.time_since_epoch());
  return QDateTime::fromMSecsSinceEpoch(since.count());
}

void SetReportPage(QPagedPaintDevice& device) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kMargins, QPageLayout::Millimeter));
}

bool PaintReport(const tally::ResultDocument& document, QPagedPaintDevice& device) {
  const QDateTime talliedAt = TalliedAt(document.talliedAt);
  return PaintLaidOutReport(
      [&](const Typography& type, qreal width, qreal pageHeight) {
        std::vector<Block> blocks;
        if (!document.crossesOnly) {
          blocks = document.isTotal() ? LayOutCombinedBlocks(document, talliedAt, type, width, pageHeight)
                                      : LayOutBlocks(document.figures, talliedAt, type, width, pageHeight);
        }
        // Cross tables follow the figures, or stand alone when `crossesOnly` left `blocks` empty.
        // With no blocks at all, one page numbered 1 / 1 is still painted.
        for (Block& block : LayOutCrossTables(document.figures, document.crosses, type, width, pageHeight))
          blocks.push_back(std::move(block));
        return blocks;
      },
      device);
}

}  // namespace report
