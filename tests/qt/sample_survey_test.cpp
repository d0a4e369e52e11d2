// The sample survey in the folder chooser: its button asks for a new folder (proposing アンケート見本 in the
// home folder), copies the sample there and chooses the copy; what is there already is never written.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <filesystem>
#include <optional>
#include <string>

#include "qt/qt_folder_dialogs.h"
#include "support/scratch_folder.h"
#include "support/sjis.h"
#include "when_modal_opens.h"

namespace {

using testing_support::Sjis;
using testing_support::WhenModalOpens;

// A sample installed, and a home folder of its own for the test.
class SampleInTheChooser : public ::testing::Test {
 protected:
  // HOME is redirected before the dialogs are built, because Qt on Unix takes the home folder from
  // it: the proposed name then lies in the scratch folder and not in the real home. The new home
  // starts empty, so アンケート見本 is free unless a test writes it first.
  void SetUp() override {
    scratch.write("sample/data/data0.txt", Sjis("見本\r\n説明\r\n\r\n[T]好きな給食\r\n"));
    scratch.write("sample/data/PC-01.ans", Sjis("PC-01\r\n山田\r\n[Q1T]\r\nカレー\r\n[END]\r\n"));
    std::filesystem::create_directory(scratch.path() / "home");
    home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(QString::fromStdString((scratch.path() / "home").string())));
  }
  void TearDown() override { qputenv("HOME", home); }
  std::string sample() const { return (scratch.path() / "sample").string(); }
  std::filesystem::path proposed() const { return scratch.path() / "home" / "アンケート見本"; }

  // Presses the chooser's sample button; `save` answers the dialog that asks where the copy goes.
  static void PressSampleButton(QFileDialog& chooser, std::function<void(QFileDialog&)> save) {
    auto* button = chooser.findChild<QPushButton*>(QStringLiteral("sampleSurveyButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QString::fromUtf8("見本のアンケートを使う(&M)…"));  // Alt+M
    // Masked, because a policy such as StrongFocus holds the Tab bit together with others.
    EXPECT_EQ(button->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    EXPECT_FALSE(button->autoDefault()) << "Enter in the name field chooses the folder typed";
    // Set before the click, since the dialog that `save` answers opens while the click is being
    // handled.
    WhenModalOpens<QFileDialog>(std::move(save));
    button->click();
  }

  testing_support::ScratchFolder scratch;
  // HOME as SetUp found it, for TearDown to put back.
  QByteArray home;
};

TEST_F(SampleInTheChooser, IsCopiedIntoTheFolderNamedAndTheCopyIsChosen) {
  // Nothing here accepts or rejects the chooser: chooseFolder returns because the finished copy
  // closes it.
  WhenModalOpens<QFileDialog>([&](QFileDialog& chooser) {
    PressSampleButton(chooser, [&](QFileDialog& save) {
      EXPECT_EQ(save.windowTitle(), QString::fromUtf8("見本のアンケートのコピー先"));
      EXPECT_EQ(save.acceptMode(), QFileDialog::AcceptSave);
      EXPECT_EQ(save.selectedFiles().value(0), QString::fromStdString(proposed().string()));
      // QFileDialog makes accept() protected, while QDialog has it public; the virtual call still
      // runs QFileDialog's own.
      static_cast<QDialog&>(save).accept();
    });
  });
  qt::QtFolderDialogs dialogs({}, sample());
  EXPECT_EQ(dialogs.chooseFolder(), proposed().string());
  EXPECT_EQ(scratch.read("home/アンケート見本/data/data0.txt"), scratch.read("sample/data/data0.txt"));
  EXPECT_EQ(scratch.read("home/アンケート見本/data/PC-01.ans"), scratch.read("sample/data/PC-01.ans"));
}

// A folder holds the first name and a plain file the second, so the proposal moves on to アンケート見本3:
// either kind makes a name taken.
TEST_F(SampleInTheChooser, ProposesAFreeNameAndRefusesWhatIsThereAlready) {
  scratch.write("home/アンケート見本/data/data0.txt", "mine");
  scratch.write("home/アンケート見本2", "a file of mine");
  const std::filesystem::path file = scratch.path() / "home" / "アンケート見本2";
  bool boxShown = false;
  WhenModalOpens<QFileDialog>([&](QFileDialog& chooser) {
    PressSampleButton(chooser, [&](QFileDialog& save) {
      EXPECT_EQ(save.selectedFiles().value(0),
                QString::fromStdString((scratch.path() / "home" / "アンケート見本3").string()));
      // Overrides the free proposal with the taken name, so that accepting must lead to the
      // refusal.
      save.selectFile(QString::fromStdString(file.string()));
      WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
        boxShown = true;
        EXPECT_TRUE(box.text().contains(QString::fromUtf8("はすでにあります。"))) << box.text().toStdString();
        box.accept();
      });
      static_cast<QDialog&>(save).accept();
    });
    EXPECT_TRUE(chooser.isVisible()) << "the user chooses again";
    chooser.reject();
  });
  qt::QtFolderDialogs dialogs({}, sample());
  EXPECT_EQ(dialogs.chooseFolder(), std::nullopt);
  // The checks inside the callbacks count only if they ran; this proves the innermost one did.
  EXPECT_TRUE(boxShown);
  EXPECT_EQ(scratch.read("home/アンケート見本2"), "a file of mine");
  EXPECT_EQ(scratch.read("home/アンケート見本/data/data0.txt"), "mine");
}

TEST_F(SampleInTheChooser, IsNotOfferedWhereNoneIsInstalled) {
  WhenModalOpens<QFileDialog>([](QFileDialog& chooser) {
    // findChild finds hidden and disabled children too, so null means that the button was never
    // made.
    EXPECT_EQ(chooser.findChild<QPushButton*>(QStringLiteral("sampleSurveyButton")), nullptr);
    chooser.reject();
  });
  qt::QtFolderDialogs dialogs({}, std::nullopt);
  EXPECT_EQ(dialogs.chooseFolder(), std::nullopt);
}

}  // namespace
