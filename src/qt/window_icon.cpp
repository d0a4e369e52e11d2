#include "qt/window_icon.h"

#include <QIconEngine>
#include <QPainter>

// The picture is compiled into this library; a static library has to ask for its resources.
static void LoadResources() { Q_INIT_RESOURCE(resources); }

namespace qt {

namespace {

// Hands every request to the icon read from the picture, reading it at the first one.
class DeferredIconEngine : public QIconEngine {
 public:
  DeferredIconEngine() = default;

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("torivo.deferred"); }
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

 private:
  DeferredIconEngine(const DeferredIconEngine& other) : QIconEngine(other), icon_(other.icon_) {}

  const QIcon& icon() {
    if (icon_.isNull()) {
      LoadResources();
      icon_ = QIcon(QStringLiteral(":/torivo3-syuukei.png"));
    }
    return icon_;
  }

  QIcon icon_;
};

}  // namespace

QIcon WindowIcon() { return QIcon(new DeferredIconEngine); }

}  // namespace qt
