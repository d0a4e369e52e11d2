// The dialogs of a start from the desktop: the folder chooser and the box for a folder that cannot be
// opened.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "qt/qt_folder_dialogs.h"
#include "support/scratch_folder.h"
#include "when_modal_opens.h"

namespace {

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

TEST(FolderChooser, CancelGivesNoFolder) {
  WhenModalOpens<QFileDialog>([](QFileDialog& chooser) { chooser.reject(); });
  qt::QtFolderDialogs dialogs;
  EXPECT_EQ(dialogs.chooseFolder(), std::nullopt);
}

TEST(FolderErrorBox, NamesTheFolderAndTheSystemsReason) {
  bool inspected = false;
  WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
    inspected = true;
    EXPECT_EQ(box.windowTitle(), QString::fromUtf8("Torivo 3 集計用紙"));
    EXPECT_EQ(box.icon(), QMessageBox::Critical);
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    EXPECT_EQ(box.text(), QString::fromUtf8("フォルダー「/tmp/アンケート<b>」を開けません。\n") +
                              QString::fromLocal8Bit(std::strerror(EACCES)));
    box.accept();
  });
  qt::QtFolderDialogs dialogs;
  dialogs.showFolderError("/tmp/アンケート<b>", EACCES);
  EXPECT_TRUE(inspected);
}

}  // namespace
