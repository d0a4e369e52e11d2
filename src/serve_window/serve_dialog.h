#pragma once
// The serving dialog, large enough for a projector: the address as a QR code and as selectable text, the
// answers received so far (followed live), and 受付を終了. Serving ends when that is pressed, when the
// dialog closes, and when the window it belongs to closes; the window stays usable meanwhile.
#include <QDialog>
#include <QTimer>
#include <memory>

#include "serve_window/answer_server.h"

class QLabel;
class QPushButton;

namespace serve_window {

class QrCodeView;

class ServeDialog : public QDialog {
  Q_OBJECT

 public:
  // Shows what `server` serves; `window` is the window whose closing ends serving too.
  ServeDialog(std::unique_ptr<AnswerServer> server, QWidget* window);
  ~ServeDialog() override;

  QrCodeView* qrCode() const { return qrCode_; }
  QLabel* address() const { return address_; }
  QLabel* answers() const { return answers_; }
  QPushButton* stopButton() const { return stop_; }
  bool serving() const { return server_ != nullptr; }

  // How often the count of answers is brought up to date.
  static constexpr int kCountIntervalMs = 250;

 protected:
  void done(int result) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showAnswers();
  void stopServing();
  std::unique_ptr<AnswerServer> server_;
  QWidget* window_;
  QrCodeView* qrCode_;
  QLabel* address_;
  QLabel* answers_;
  QPushButton* stop_;
  QTimer countTimer_;
  std::size_t shownAnswers_ = 0;
};

}  // namespace serve_window
