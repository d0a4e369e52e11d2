#include "qt/screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace qt {

namespace {

// The scroll area as the top-level window: it takes the client area's caption and icon as they change, and
// brings the control that takes the keyboard focus into view.
class ScrollingWindow : public QScrollArea {
 public:
  explicit ScrollingWindow(QWidget& window) : window_(window) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    setBackgroundRole(QPalette::Window);
    setPalette(window.palette());
    setWindowTitle(window.windowTitle());
    setWindowIcon(window.windowIcon());
    setWidget(&window);
    window.installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
      if (now != nullptr && window_.isAncestorOf(now)) ensureWidgetVisible(now);
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_) {
      if (event->type() == QEvent::WindowTitleChange) setWindowTitle(window_.windowTitle());
      if (event->type() == QEvent::WindowIconChange) setWindowIcon(window_.windowIcon());
      if (event->type() == QEvent::PaletteChange) setPalette(window_.palette());
    }
    return QScrollArea::eventFilter(watched, event);
  }

 private:
  QWidget& window_;
};

}  // namespace

bool FitsOnScreen(QSize size, QRect available) {
  return size.width() <= available.width() && size.height() + kFrameAllowance <= available.height();
}

std::unique_ptr<QScrollArea> ScrollWhereTooLarge(QWidget& window, QRect available) {
  if (available.isEmpty() || FitsOnScreen(window.size(), available)) return nullptr;
  const QSize size = window.size();
  auto area = std::make_unique<ScrollingWindow>(window);
  const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area.get());
  // As large as the client area and its scroll bars, where the screen has room for that.
  area->resize(std::min(size.width() + bar, available.width()),
               std::min(size.height() + bar, available.height() - kFrameAllowance));
  area->move(available.topLeft());
  return area;
}

}  // namespace qt
