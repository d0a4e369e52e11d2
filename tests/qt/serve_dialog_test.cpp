// The serving dialog on screen: its QR code read back by a barcode reader at two sizes, the count that
// follows the answers, every way serving ends, and what a screen reader and the keyboard find.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>
// The reader's text as UTF-8 (the library's coming default).
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "qt_text/gothic_faces.h"
#include "serve_window/qr_code_view.h"
#include "serve_window/serve_dialog.h"
#include "support/document_of_values.h"
#include "support/loopback_http.h"
#include "support/scratch_folder.h"

namespace {

using serve_window::ServeDialog;

// An address as the server gives it: a school network's address, the port, the 22-character access key.
const std::string kAddress = "http://127.0.0.1:8080/Q2xhc3Mtb25lLWtleS0xMjM/";

// What the dialog did to the server, kept past the server's end.
struct ServerLog {
  std::atomic<std::size_t> answers{0};
  int stops = 0;
};

class FakeServer : public serve_window::AnswerServer {
 public:
  explicit FakeServer(std::shared_ptr<ServerLog> log) : log_(std::move(log)) {}
  std::string address() const override { return kAddress; }
  std::size_t answersReceived() const override { return log_->answers; }
  void stop() override { ++log_->stops; }

 private:
  std::shared_ptr<ServerLog> log_;
};

// The tally window the dialog belongs to, and the dialog over it.
struct ServeFixture {
  std::shared_ptr<ServerLog> log = std::make_shared<ServerLog>();
  QWidget window;
  ServeDialog* dialog = new ServeDialog(std::make_unique<FakeServer>(log), &window);

  ServeFixture() {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    window.show();
    dialog->show();
  }
};

// The widget as painted, read by ZXing as a grey image; empty when no QR code is found.
std::string Decoded(QWidget& widget) {
  const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_Grayscale8);
  const ZXing::ImageView view(image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum,
                              static_cast<int>(image.bytesPerLine()));
  const ZXing::Result result = ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
  return result.isValid() ? result.text() : std::string();
}

TEST(ServeDialog, TheQrCodeReadsBackAsTheAddressAtAnySizeAndIsDrawnSharp) {
  ServeFixture f;
  serve_window::QrCodeView& code = *f.dialog->qrCode();
  // A side that divides into whole modules, and one that leaves pixels over; a projector's size and a small one.
  for (const int side : {164, 733}) {
    SCOPED_TRACE(side);
    code.resize(side, side);
    EXPECT_EQ(Decoded(code), kAddress);
    const QImage image = code.grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    ASSERT_EQ(image.width(), side);
    // Only black and white: no blurred edge a reader must guess at. The quiet zone: a white frame.
    bool sharp = true;
    for (int y = 0; y < image.height(); ++y) {
      const uchar* row = image.constScanLine(y);
      for (int x = 0; x < image.width(); ++x) sharp = sharp && (row[x] == 0 || row[x] == 255);
    }
    EXPECT_TRUE(sharp);
    const int quiet = 4 * (side / (code.modules() + 8));
    for (int i = 0; i < side; ++i) {
      EXPECT_EQ(qGray(image.pixel(i, quiet - 1)), 255) << i;
      EXPECT_EQ(qGray(image.pixel(quiet - 1, i)), 255) << i;
    }
  }
}

TEST(ServeDialog, TheCountFollowsTheAnswersReceived) {
  ServeFixture f;
  EXPECT_EQ(f.dialog->answers()->text(), QStringLiteral("受け取った回答：0件"));
  f.log->answers = 3;  // as the server's thread counts them
  const auto shows = [&](const QString& text) {
    return QTest::qWaitFor([&] { return f.dialog->answers()->text() == text; }, 3000);
  };
  EXPECT_TRUE(shows(QStringLiteral("受け取った回答：3件")));
  EXPECT_EQ(f.dialog->answers()->accessibleName(), f.dialog->answers()->text());
  f.log->answers = 41;
  EXPECT_TRUE(shows(QStringLiteral("受け取った回答：41件")));
}

TEST(ServeDialog, ServingEndsOnTheButtonOnClosingAndWithTheWindow) {
  struct Case {
    const char* how;
    std::function<void(ServeFixture&)> end;
  };
  const Case cases[] = {
      {"受付を終了 pressed", [](ServeFixture& f) { QTest::mouseClick(f.dialog->stopButton(), Qt::LeftButton); }},
      {"the dialog closed", [](ServeFixture& f) { f.dialog->close(); }},
      {"Escape", [](ServeFixture& f) { QTest::keyClick(f.dialog, Qt::Key_Escape); }},
      {"the window closed", [](ServeFixture& f) { f.window.close(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    ServeFixture f;
    const QPointer<ServeDialog> dialog(f.dialog);
    c.end(f);
    EXPECT_GE(f.log->stops, 1);
    // Closed, and gone once Qt deletes it: nothing is left that serves.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, 3000));
  }
  {
    SCOPED_TRACE("the dialog destroyed with its window");
    auto f = std::make_unique<ServeFixture>();
    const std::shared_ptr<ServerLog> log = f->log;
    f.reset();
    EXPECT_EQ(log->stops, 1);
  }
}

// The real server on 127.0.0.1: a pupil's answer counted in the dialog, and no server left once the dialog
// is ended.
TEST(ServeDialog, WithTheRealServerAnAnswerIsCountedAndTheEndFreesThePort) {
  testing_support::ScratchFolder scratch(testing_support::FastScratchBase());
  std::filesystem::create_directory(scratch.path() / "data");
  const survey::SurveyFolder folder(std::make_shared<const base::Folder>(scratch.path().string()));
  const survey::Survey survey =
      testing_support::SurveyOf({"給食", "", {{survey::QuestionKind::OneChoice, "おいしい？", {"はい", "いいえ"}}}});
  serving::ServeSettings settings;
  settings.listen = "127.0.0.1:0";
  std::unique_ptr<serve_window::AnswerServer> server = serve_window::ServeSurvey(folder, survey, settings);
  const testing_support::LoopbackUrl at = testing_support::ParseLoopbackUrl(server->address());
  ASSERT_EQ(at.host, "127.0.0.1");
  QWidget window;
  auto* dialog = new ServeDialog(std::move(server), &window);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  window.show();
  dialog->show();
  EXPECT_EQ(Decoded(*dialog->qrCode()), dialog->address()->text().toStdString());

  testing_support::HttpRequest open;
  open.path = at.path;
  const std::optional<testing_support::HttpReply> form = testing_support::Exchange(at, open);
  ASSERT_TRUE(form.has_value());
  ASSERT_EQ(form->status, 200);
  testing_support::HttpRequest send;
  send.method = "POST";
  send.path = at.path + "answer";
  send.headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                  {"Cookie", "torivo_respondent=" +
                                 testing_support::CookieValue(form->headers.at("set-cookie"), "torivo_respondent")}};
  send.body = "token=" + testing_support::InputValue(form->body, "token") + "&q1=1&name=a";
  const std::optional<testing_support::HttpReply> sent = testing_support::Exchange(at, send);
  ASSERT_TRUE(sent.has_value());
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return dialog->answers()->text() == QStringLiteral("受け取った回答：1件"); }, 3000));

  QTest::mouseClick(dialog->stopButton(), Qt::LeftButton);
  EXPECT_FALSE(testing_support::Exchange(at, open, std::chrono::seconds(2)).has_value());
}

TEST(ServeDialog, AScreenReaderAndTheKeyboardFindEveryPartByItsLabel) {
  ServeFixture f;
  QApplication::setActiveWindow(f.dialog);
  EXPECT_EQ(f.dialog->windowTitle(), QStringLiteral("スマートフォン・タブレットで回答を受け付ける"));
  QAccessibleInterface* code = QAccessible::queryAccessibleInterface(f.dialog->qrCode());
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(code->text(QAccessible::Name), QStringLiteral("回答ページのQRコード"));
  EXPECT_EQ(code->text(QAccessible::Description), QString::fromStdString(kAddress));

  QLabel& address = *f.dialog->address();
  EXPECT_EQ(address.text(), QString::fromStdString(kAddress));
  EXPECT_EQ(address.accessibleName(), address.text());
  EXPECT_EQ(address.textFormat(), Qt::PlainText);
  EXPECT_TRUE(address.textInteractionFlags() & Qt::TextSelectableByKeyboard);
  EXPECT_GE(address.font().pixelSize(), 30);  // read from the back of a classroom
  EXPECT_EQ(address.font().families(), qt_text::GothicFamilies(qt_text::GothicFace::Proportional));

  QPushButton& stop = *f.dialog->stopButton();
  EXPECT_EQ(stop.text(), QStringLiteral("受付を終了"));
  EXPECT_EQ(stop.accessibleName(), stop.text());
  EXPECT_TRUE(stop.shortcut().isEmpty());

  // Tab goes round the address and the button.
  address.setFocus();
  QTest::keyClick(&address, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &stop);
  QTest::keyClick(&stop, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &address);
}

}  // namespace
