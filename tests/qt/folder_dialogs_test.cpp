// The dialogs of a start from the desktop: the folder chooser and the box for a folder that cannot be
// opened.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "qt/folder_on_disk.h"
#include "qt/qt_folder_dialogs.h"
#include "support/scratch_folder.h"
#include "support/sjis.h"
#include "when_modal_opens.h"

namespace {

using testing_support::Sjis;
using testing_support::WhenModalOpens;

TEST(FolderChooser, OpensInTheHomeFolderAndGivesThePickedFolderInTheFileSystemsEncoding) {
  testing_support::ScratchFolder scratch;
  const std::filesystem::path picked = scratch.path() / "アンケート";
  std::filesystem::create_directory(picked);
  bool inspected = false;
  WhenModalOpens<QFileDialog>([&](QFileDialog& chooser) {
    inspected = true;
    EXPECT_EQ(chooser.windowTitle(), QString::fromUtf8("アンケートのフォルダーを選択"));
    EXPECT_EQ(chooser.directory().absolutePath(), QDir::homePath());
    EXPECT_EQ(chooser.fileMode(), QFileDialog::Directory);
    chooser.selectFile(QString::fromUtf8(picked.string()));
    static_cast<QDialog&>(chooser).accept();
  });
  qt::QtFolderDialogs dialogs;
  EXPECT_EQ(dialogs.chooseFolder(), picked.string());
  EXPECT_TRUE(inspected);
}

// "新しいアンケートを作る…" runs the maker with the chooser as its parent; the folder it made is the one chosen,
// and a maker that gives none leaves the chooser open.
TEST(FolderChooser, ANewSurveyMadeFromTheChooserIsTheFolderChosen) {
  int made = 0;
  const auto maker = [&made](QWidget* parent) -> std::optional<std::string> {
    EXPECT_NE(qobject_cast<QFileDialog*>(parent), nullptr);
    return ++made == 1 ? std::nullopt : std::optional<std::string>("/tmp/new survey");
  };
  WhenModalOpens<QFileDialog>([&](QFileDialog& chooser) {
    QPushButton* button = nullptr;
    for (QPushButton* b : chooser.findChildren<QPushButton*>()) {
      if (b->text() == QString::fromUtf8("新しいアンケートを作る…")) button = b;
    }
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_TRUE(chooser.isVisible());
    button->click();
  });
  qt::QtFolderDialogs dialogs(maker);
  EXPECT_EQ(dialogs.chooseFolder(), "/tmp/new survey");
  EXPECT_EQ(made, 2);
}

TEST(FolderChooser, CancelGivesNoFolder) {
  WhenModalOpens<QFileDialog>([](QFileDialog& chooser) { chooser.reject(); });
  qt::QtFolderDialogs dialogs;
  EXPECT_EQ(dialogs.chooseFolder(), std::nullopt);
}

// Folders as a survey unzipped from Windows leaves them: named in CP932, which Qt neither lists nor gives
// back. "\x89\xF1x" (回x) and "\x8A\xF1x" (寄x) read alike as Qt reads them: "\uFFFD\uFFFDx".
class FoldersNamedInCp932 : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const std::string& folder : {Sjis("回答①/data"), Sjis("回x"), Sjis("寄x"), std::string("plain")}) {
      std::filesystem::create_directories(scratch.path() / folder);
    }
    scratch.write(Sjis("回答.txt"), "");
  }
  std::string onDisk(const std::string& relative) const { return (scratch.path() / relative).string(); }
  QString typed(const std::string& relative) const { return QString::fromUtf8(onDisk(relative)); }
  testing_support::ScratchFolder scratch;
};

TEST_F(FoldersNamedInCp932, APathAsTheUserReadsItFindsTheFolderOnDisk) {
  struct Case {
    QString typed;
    std::optional<std::string> onDisk;
  };
  const Case cases[] = {
      {typed("回答①"), onDisk(Sjis("回答①"))},  // by its characters, as the window shows such names
      {typed("回答①/data"), onDisk(Sjis("回答①/data"))},
      {typed(Sjis("回答①")), onDisk(Sjis("回答①"))},  // as Qt reads it, as the desktop's dialog gives it
      {typed("回x"), onDisk(Sjis("回x"))},
      {typed(Sjis("回x")), std::nullopt},  // read alike by Qt: neither is taken
      {typed("plain"), onDisk("plain")},
      {typed("回答②"), std::nullopt},
      {typed("回答.txt"), std::nullopt},           // a file, no folder
      {QString::fromUtf8("回答①"), std::nullopt},  // no absolute path
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    EXPECT_EQ(qt::FolderOnDisk(c.typed), c.onDisk);
  }
}

TEST_F(FoldersNamedInCp932, TheChooserTakesSuchAFolderTypedByItsName) {
  bool inspected = false;
  WhenModalOpens<QFileDialog>([&](QFileDialog& chooser) {
    inspected = true;
    chooser.setDirectory(QString::fromStdString(scratch.path().string()));
    auto* edit = chooser.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = chooser.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(buttons, nullptr);
    QPushButton* choose = buttons->button(QDialogButtonBox::Open);
    ASSERT_NE(choose, nullptr);
    edit->setText(QString::fromUtf8("回答②"));
    EXPECT_FALSE(choose->isEnabled());
    edit->setText(QString::fromUtf8("回答①"));
    EXPECT_TRUE(choose->isEnabled());
    // Should the chooser not take it, its own "not found" box must not hold the test up.
    auto* watch = new QTimer(&chooser);
    QObject::connect(watch, &QTimer::timeout, &chooser, [&chooser] {
      if (auto* box = chooser.findChild<QMessageBox*>(); box != nullptr && box->isVisible()) {
        ADD_FAILURE() << "the chooser found no such folder";
        box->reject();
      }
    });
    watch->start(0);
    QTest::keyClick(edit, Qt::Key_Return);
    if (chooser.isVisible()) chooser.reject();
  });
  qt::QtFolderDialogs dialogs;
  EXPECT_EQ(dialogs.chooseFolder(), onDisk(Sjis("回答①")));
  EXPECT_TRUE(inspected);
}

TEST(FolderErrorBox, NamesTheFolderAndTheSystemsReason) {
  // Names as the system gives them: markup, characters CP932 has not, a placeholder's own characters.
  for (const char* folder : {"/tmp/アンケート<b>", "/tmp/café 😀", "/tmp/50%2 %1"}) {
    SCOPED_TRACE(folder);
    bool inspected = false;
    WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
      inspected = true;
      EXPECT_EQ(box.windowTitle(), QString::fromUtf8("Torivo 3 集計用紙"));
      EXPECT_EQ(box.icon(), QMessageBox::Critical);
      EXPECT_EQ(box.textFormat(), Qt::PlainText);
      EXPECT_EQ(box.text(), QString::fromUtf8("フォルダー「") + QString::fromUtf8(folder) +
                                QString::fromUtf8("」を開けません。\n") +
                                QString::fromLocal8Bit(std::strerror(EACCES)));
      box.accept();
    });
    qt::QtFolderDialogs dialogs;
    dialogs.showFolderError(folder, EACCES);
    EXPECT_TRUE(inspected);
  }
}

}  // namespace
