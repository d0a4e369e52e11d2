/*
 * Shows a short text in a label that looks like a tooltip, and hides it after a time or at the
 * next key press, click or wheel turn. One label is kept and reused while the window stays the
 * same; ShowDoneSign replaces it for another window, and ShownDoneSign reads its text back while
 * it is visible.
 */
#include "qt/done_sign.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

namespace qt {

namespace {

class SignLabel : public QLabel {
 public:
  explicit SignLabel(QWidget* window)
      : QLabel(window, Qt::ToolTip | Qt::BypassGraphicsProxyWidget | Qt::WindowDoesNotAcceptFocus) {
    // The look of Qt's tooltip label.
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    // The style is applied before it is asked for the margin and opacity below.
    ensurePolished();
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setFrameStyle(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft);
    setIndent(1);
    setTextFormat(Qt::PlainText);
    setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) / 255.0);
    setAttribute(Qt::WA_ShowWithoutActivating);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
    // Watching the application object lets the label see input meant for other widgets. Qt drops
    // the filter when the label is destroyed.
    qApp->installEventFilter(this);
  }

  void show(const QString& text, QPoint at, int milliseconds) {
    setText(text);
    resize(sizeHint());
    // Below and right of the point, as Qt places a tooltip, and within the screen.
    at += QPoint(2, 16);
    if (const QScreen* screen = QGuiApplication::screenAt(at); screen != nullptr) {
      const QRect room = screen->availableGeometry();
      // QRect::right() is the last pixel inside, hence the + 1: on a screen from 0 to 1919 a label
      // 200 wide starts at 1720 at most. The outer max wins for a label wider than the screen, so
      // its beginning stays readable.
      at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - width())));
      at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - height())));
    }
    move(at);
    QLabel::show();
    raise();
    // Starting a running timer again drops its old deadline, so a new text gets its full time.
    timer_.start(milliseconds);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QStylePainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
    // This painter must end before QLabel opens its own on the same widget.
    painter.end();
    QLabel::paintEvent(event);
  }

  // Gone at the next key or click anywhere in the program; the window's being activated or focused leaves
  // it, as do the key and button releases of the command that showed it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
        if (isVisible()) hide();
        break;
      default:
        break;
    }
    // The event is not consumed, so the key or click that hides the sign still does its work.
    return QLabel::eventFilter(watched, event);
  }

 private:
  QTimer timer_;
};

// The QPointer turns null when the parent window deletes the label, so callers test it before use.
QPointer<SignLabel>& Sign() {
  static QPointer<SignLabel> sign;
  return sign;
}

}  // namespace

void ShowDoneSign(QWidget* window, const QString& text, QPoint at, int milliseconds) {
  QPointer<SignLabel>& sign = Sign();
  // Deleting also clears the pointer, which makes the next line create a label for the new window.
  if (sign != nullptr && sign->parentWidget() != window) delete sign.data();
  if (sign == nullptr) sign = new SignLabel(window);
  sign->show(text, at, milliseconds);
}

QString ShownDoneSign() {
  const QPointer<SignLabel>& sign = Sign();
  return sign != nullptr && sign->isVisible() ? sign->text() : QString();
}

}  // namespace qt
