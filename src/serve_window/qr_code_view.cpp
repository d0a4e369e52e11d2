#include "serve_window/qr_code_view.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "qrcodegen.hpp"

namespace serve_window {

namespace {

// Light modules around the code, as readers expect.
constexpr int kQuietZone = 4;

}  // namespace

QrCodeView::QrCodeView(const std::string& text, QWidget* parent) : QWidget(parent) {
  const qrcodegen::QrCode code = qrcodegen::QrCode::encodeText(text.c_str(), qrcodegen::QrCode::Ecc::MEDIUM);
  size_ = code.getSize();
  dark_.resize(static_cast<std::size_t>(size_) * size_);
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) dark_[static_cast<std::size_t>(y) * size_ + x] = code.getModule(x, y);
  }
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setFocusPolicy(Qt::NoFocus);
}

QSize QrCodeView::sizeHint() const {
  const int side = (size_ + 2 * kQuietZone) * 8;
  return {side, side};
}

QSize QrCodeView::minimumSizeHint() const {
  const int side = (size_ + 2 * kQuietZone) * 2;
  return {side, side};
}

void QrCodeView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);  // the quiet zone, and whatever the square leaves of the widget
  const int side = std::min(width(), height());
  const int total = size_ + 2 * kQuietZone;
  if (side <= 0 || total <= 0) return;
  // Whole pixels per module keep every edge sharp; only a widget smaller than the code gets fractions.
  const qreal module = side >= total ? qreal(side / total) : qreal(side) / total;
  const qreal drawn = module * total;
  const QPointF origin(std::floor((width() - drawn) / 2) + module * kQuietZone,
                       std::floor((height() - drawn) / 2) + module * kQuietZone);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) {
      if (dark(x, y)) painter.drawRect(QRectF(origin.x() + x * module, origin.y() + y * module, module, module));
    }
  }
}

}  // namespace serve_window
