#include "serve_window/serve_dialog.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <string>

#include "qt/display.h"
#include "qt/window_icon.h"
#include "qt_text/gothic_faces.h"
#include "qt_text/sentence_text.h"
#include "serve_window/qr_code_view.h"
#include "serve_window/serve_window_texts.h"

namespace serve_window {

namespace {

// Read from the back of a classroom: the address and the count large, the guide a little smaller.
constexpr int kGuidePixels = 22;
constexpr int kAddressPixels = 34;
constexpr int kAnswersPixels = 30;
constexpr int kButtonPixels = 22;

QLabel* PlainLabel(const QString& text, int pixels, bool bold, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(qt_text::GothicFont(pixels, bold));
  label->setAccessibleName(text);
  return label;
}

}  // namespace

ServeDialog::ServeDialog(std::unique_ptr<AnswerServer> server, QWidget* window)
    : QDialog(window), server_(std::move(server)), window_(window) {
  const QString title = qt::DisplayText(texts::kServeDialogTitle);
  setWindowTitle(title);
  setAccessibleName(title);
  setWindowIcon(qt::WindowIcon());
  setFont(qt_text::GothicFont(kGuidePixels));
  setModal(false);

  // The address is ASCII: the decoder gives it back as it is.
  const std::string url = server_->address();
  const QString address = qt::DisplayText(url);

  auto* column = new QVBoxLayout(this);
  column->setSpacing(16);
  column->addWidget(PlainLabel(qt::DisplayText(texts::kServeGuide), kGuidePixels, false, this));

  qrCode_ = new QrCodeView(url, this);
  qrCode_->setAccessibleName(qt::DisplayText(texts::kQrCodeName));
  qrCode_->setAccessibleDescription(address);
  qrCode_->setToolTip(address);
  column->addWidget(qrCode_, 1);

  address_ = PlainLabel(address, kAddressPixels, true, this);
  address_->setWordWrap(false);
  address_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  address_->setFocusPolicy(Qt::StrongFocus);  // Tab reaches it, so that the keyboard can copy it
  column->addWidget(address_);

  answers_ = PlainLabel(QString(), kAnswersPixels, false, this);
  column->addWidget(answers_);

  stop_ = new QPushButton(qt::DisplayText(texts::kStopServingButton), this);
  stop_->setFont(qt_text::GothicFont(kButtonPixels, true));
  stop_->setAccessibleName(stop_->text());
  stop_->setAutoDefault(false);
  stop_->setMinimumHeight(kButtonPixels * 2);
  column->addWidget(stop_);
  connect(stop_, &QPushButton::clicked, this, &ServeDialog::close);
  setTabOrder(address_, stop_);

  showAnswers();
  // The count is asked, never pushed: the server's thread touches no widget, and a dialog closed while an
  // answer arrives has nothing left to be told.
  countTimer_.setInterval(kCountIntervalMs);
  connect(&countTimer_, &QTimer::timeout, this, &ServeDialog::showAnswers);
  countTimer_.start();

  if (window_ != nullptr) window_->installEventFilter(this);

  // Large on a projector, whatever the screen: most of its height, the code square within it.
  const QScreen* screen =
      window_ != nullptr && window_->screen() != nullptr ? window_->screen() : QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    const int height = screen->availableGeometry().height() * 9 / 10;
    resize(std::min(screen->availableGeometry().width() * 9 / 10, height * 4 / 5), height);
  }
}

ServeDialog::~ServeDialog() {
  if (window_ != nullptr) window_->removeEventFilter(this);
  stopServing();
}

void ServeDialog::showAnswers() {
  if (server_ == nullptr) return;
  shownAnswers_ = server_->answersReceived();
  const QString text = qt_text::FromCp932Filled(texts::kAnswersReceived, {QString::number(shownAnswers_)});
  if (answers_->text() == text) return;
  answers_->setText(text);
  answers_->setAccessibleName(text);
}

void ServeDialog::stopServing() {
  countTimer_.stop();
  if (server_ == nullptr) return;
  server_->stop();
  showAnswers();  // what arrived before the end is the last the dialog tells
  server_.reset();
}

void ServeDialog::done(int result) {
  stopServing();
  QDialog::done(result);
}

void ServeDialog::closeEvent(QCloseEvent* event) {
  stopServing();
  QDialog::closeEvent(event);
}

bool ServeDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Close) {
    stopServing();
    close();
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace serve_window
