#pragma once
// A QR code drawn sharp at any size: its modules painted as rectangles scaled to the widget, whole pixels
// each wherever the widget is large enough, inside the quiet zone the code needs around it. Named for a
// screen reader by the caller; it takes no focus.
#include <QWidget>
#include <string>
#include <vector>

namespace serve_window {

class QrCodeView : public QWidget {
  Q_OBJECT

 public:
  // The code of `text` (an address: a few dozen characters, far below what a code holds) at medium error
  // correction.
  explicit QrCodeView(const std::string& text, QWidget* parent = nullptr);

  // Modules along one side, the quiet zone left out.
  int modules() const { return size_; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return width; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool dark(int x, int y) const { return dark_[static_cast<std::size_t>(y) * size_ + x]; }
  int size_ = 0;
  std::vector<bool> dark_;
};

}  // namespace serve_window
