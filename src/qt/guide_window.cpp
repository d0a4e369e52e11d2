#include "qt/guide_window.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "qt/display.h"
#include "qt/guide_texts.h"
#include "qt_text/gothic_faces.h"

// The guide is compiled into this library; a static library has to ask for its resources.
static void LoadResources() { Q_INIT_RESOURCE(resources); }

namespace qt {

namespace {

// Finds the guide already open over a window.
const QString kGuideObjectName = QStringLiteral("torivoGuide");
constexpr int kGuidePixelSize = 16;

}  // namespace

QString GuideHtml() {
  LoadResources();
  QFile file(QStringLiteral(":/guide.html"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

void ShowGuide(QWidget* parent) {
  QWidget* owner = parent != nullptr ? parent->window() : nullptr;
  if (owner != nullptr) {
    if (auto* open = owner->findChild<QDialog*>(kGuideObjectName, Qt::FindDirectChildrenOnly)) {
      open->show();
      open->raise();
      open->activateWindow();
      return;
    }
  }
  auto* dialog = new QDialog(owner);
  dialog->setObjectName(kGuideObjectName);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(DisplayText(guide::texts::kGuideTitle));

  auto* browser = new QTextBrowser(dialog);
  // Only a link to a place in the guide is followed: nothing is fetched, no other program started.
  browser->setOpenLinks(false);
  browser->setOpenExternalLinks(false);
  QObject::connect(browser, &QTextBrowser::anchorClicked, browser, [browser](const QUrl& link) {
    if (link.scheme().isEmpty() && link.path().isEmpty() && link.hasFragment())
      browser->scrollToAnchor(link.fragment());
  });
  browser->setFont(qt_text::GothicFont(kGuidePixelSize));
  browser->setHtml(GuideHtml());
  browser->setAccessibleName(dialog->windowTitle());

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(browser);
  layout->addWidget(buttons);
  dialog->resize(760, 640);
  dialog->show();
  browser->setFocus();
}

void OpenGuideOnF1(QWidget* window) {
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
  f1->setContext(Qt::WindowShortcut);
  QObject::connect(f1, &QShortcut::activated, window, [window] { ShowGuide(window); });
}

}  // namespace qt
