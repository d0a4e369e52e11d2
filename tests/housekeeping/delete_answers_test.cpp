// "データの消去": the confirmation, then every answer file of the data folder goes and everything else stays.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/files.h"
#include "app/window_texts.h"
#include "support/form_fixture.h"
#include "support/sjis.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FormFixture;
using testing_support::Sjis;

// Presses the delete button on a started form and checks which files survive, what the window
// shows and where the working directory ends up. The fixture puts two deletable answer files among
// near misses, then starts the form on that folder. An answer must be queued before the click,
// because the confirmation is settled during it. A completed deletion leaves the working directory
// in the data folder, and a later tally has to work from there. The last test acts as an ordinary
// user, since root is not held back by file rights.
const std::string kSurvey = Sjis("題\n説明\n\n[R]質問\nはい\nいいえ\n");
const std::string kResults = "集計結果.csv";

class DeleteAnswers : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.folder.write("data/a.ans", "PC01\nN1\n");
    fx.folder.write("data/B.ANS", "PC02\nN2\n");
    fx.folder.write("data/notes.txt", "keep");
    fx.folder.write("data/c.ans.bak", "keep");
    fx.folder.write("data/.hidden.ans", "keep");
    // A folder whose own name ends in .ans: neither it nor the answer file inside may go, so the
    // deletion must not descend.
    fx.folder.write("data/sub.ans/inner.ans", "keep");
    fx.folder.write("outside.ans", "keep");
    // The link matches by name but is not a plain file; both the link and the file it points to
    // have to stay.
    fs::create_symlink(fx.folder.path() / "outside.ans", fx.folder.path() / "data/link.ans");
    fx.folder.write(kResults, "old results");
    // Started only after the files are in place, so the form opens on the complete folder.
    form = &fx.start(kSurvey);
    ASSERT_TRUE(fx.dialogs.errors.empty());
  }

  // Everything but the answer files a.ans and B.ANS.
  void expectKeptFilesStay() {
    for (const char* kept : {"data/data0.txt", "data/notes.txt", "data/c.ans.bak", "data/.hidden.ans",
                             "data/sub.ans/inner.ans", "outside.ans", "集計結果.csv"}) {
      EXPECT_TRUE(fx.folder.exists(kept)) << kept;
    }
    EXPECT_TRUE(fs::is_symlink(fx.folder.path() / "data/link.ans"));
    EXPECT_EQ(fx.folder.read("outside.ans"), "keep");
    EXPECT_EQ(fx.folder.read(kResults), "old results");
  }

  FormFixture fx;
  app::TForm1* form = nullptr;
};

TEST_F(DeleteAnswers, AsksTheTwoLineQuestion) {
  form->Button2->click();
  ASSERT_EQ(fx.dialogs.confirmations.size(), 1u);
  const std::string& message = fx.dialogs.confirmations[0];
  EXPECT_EQ(message, Sjis("個人データファイルを消去しますか？") + "\r" + Sjis("（集計結果.csvは残します)"));
  EXPECT_EQ(message.size(), 60u);
}

// No, Esc and closing the box all answer "not Yes".
TEST_F(DeleteAnswers, AnythingButYesChangesNothingNotEvenTheWorkingDirectory) {
  const std::string before = platform::GetCurrentDir();
  // No answer is queued, so the confirmation does not come back as a yes.
  form->Button2->click();
  EXPECT_TRUE(fx.folder.exists("data/a.ans"));
  EXPECT_TRUE(fx.folder.exists("data/B.ANS"));
  expectKeptFilesStay();
  EXPECT_EQ(platform::GetCurrentDir(), before);
  EXPECT_TRUE(fx.dialogs.errors.empty());
}

TEST_F(DeleteAnswers, YesDeletesTheAnswerFilesOnly) {
  // Set by hand, without a tally, so that any rewriting of the label by the deletion would show.
  form->LblSum->setText(Sjis("2人のデータを集計しました"));
  fx.dialogs.answers.push_back(true);
  form->Button2->click();
  EXPECT_FALSE(fx.folder.exists("data/a.ans"));
  EXPECT_FALSE(fx.folder.exists("data/B.ANS"));
  expectKeptFilesStay();
  EXPECT_TRUE(fx.dialogs.errors.empty());
  // The data folder stays the working directory; the window keeps showing the last tally.
  EXPECT_EQ(fs::current_path(), fx.folder.path() / "data");
  EXPECT_EQ(form->FileListBox1->count(), 0u);
  EXPECT_EQ(form->LblSum->text(), Sjis("2人のデータを集計しました"));
  EXPECT_EQ(form->Button3->text(), texts::kOverviewCaption);
}

TEST_F(DeleteAnswers, WorksFromTheEnlargedViewAndLeavesItShowing) {
  form->Button3->click();
  fx.dialogs.answers.push_back(true);
  form->Button2->click();
  EXPECT_FALSE(fx.folder.exists("data/a.ans"));
  EXPECT_EQ(form->Button3->text(), texts::kEnlargedCaption);
  EXPECT_TRUE(form->GroupBox11->visible());
  EXPECT_EQ(fx.state.CurrentQuestion, 1);
}

TEST_F(DeleteAnswers, MissingDataFolderIsReportedAndNothingIsDeleted) {
  // Moved away after the form has started, so the folder is missing only at the moment of
  // deletion.
  fs::rename(fx.folder.path() / "data", fx.folder.path() / "elsewhere");
  fx.dialogs.answers.push_back(true);
  form->Button2->click();
  ASSERT_EQ(fx.dialogs.errors.size(), 1u);
  EXPECT_EQ(fx.dialogs.errors[0].caption, texts::kAppTitle);
  EXPECT_EQ(fx.dialogs.errors[0].message, Sjis("ファイルが見つかりません."));
  EXPECT_TRUE(fx.folder.exists("elsewhere/a.ans"));
  EXPECT_TRUE(fx.folder.exists("outside.ans"));
  // The data folder could not be entered, so the working directory is still the survey folder and
  // outside.ans was never within reach.
  EXPECT_EQ(fs::current_path(), fx.folder.path());
}

TEST_F(DeleteAnswers, TallyAfterwardsFindsNoFilesAndWritesTheHeaderLinesOnly) {
  form->Button1->click();
  ASSERT_TRUE(fx.dialogs.errors.empty());
  ASSERT_EQ(form->LblSum->text(), Sjis("2人のデータを集計しました"));

  fx.dialogs.answers.push_back(true);
  form->Button2->click();
  // Starts with the working directory in the data folder, where the deletion left it, yet must
  // write its results in the survey folder and end there.
  form->Button1->click();
  EXPECT_TRUE(fx.dialogs.errors.empty());
  EXPECT_EQ(form->LblSum->text(), Sjis("0人のデータを集計しました"));
  // The rows of the first tally are gone: the results file is written anew, not added to.
  EXPECT_EQ(fx.folder.read(kResults), Sjis("質問,,質問,,\r\nコンピュータ名,氏名等,はい,いいえ,\r\n"));
  EXPECT_EQ(fs::current_path(), fx.folder.path());
}

TEST(DeleteAnswersEmpty, NoAnswerFilesMeansNothingToDeleteAndNoMessage) {
  FormFixture fx;
  app::TForm1& form = fx.start(kSurvey);
  fx.dialogs.answers.push_back(true);
  form.Button2->click();
  EXPECT_TRUE(fx.folder.exists("data/data0.txt"));
  EXPECT_TRUE(fx.dialogs.errors.empty());
  // The question is asked before it is known whether there is anything to delete.
  EXPECT_EQ(fx.dialogs.confirmations.size(), 1u);
}

// Runs as another user for its lifetime, so that the folder's rights apply.
class EffectiveUser {
 public:
  // Only the effective user changes. The real one stays root, which is what allows the destructor
  // to switch back.
  explicit EffectiveUser(uid_t uid) : previous_(::geteuid()) { ok_ = ::seteuid(uid) == 0; }
  ~EffectiveUser() {
    // Nothing to undo when the switch failed.
    if (ok_) (void)::seteuid(previous_);
  }
  bool ok() const { return ok_; }

 private:
  uid_t previous_;
  bool ok_ = false;
};

TEST(DeleteAnswersRights, FileThatCannotBeDeletedStaysSilentlyAndTheOthersStillGo) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to hand files to another user";
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) GTEST_SKIP() << "no user 'nobody'";

  FormFixture fx;
  fx.folder.write("data/1.ans", "x");
  fx.folder.write("data/2.ans", "x");
  fx.folder.write("data/3.ans", "x");
  app::TForm1& form = fx.start(kSurvey);
  // In a sticky folder a user may delete only files of their own: 2.ans stays root's.
  const fs::path data = fx.folder.path() / "data";
  // Lets the other user pass through the survey folder to reach the data folder.
  ASSERT_EQ(::chmod(fx.folder.path().c_str(), 0755), 0);
  // 01777 is the sticky bit plus full rights for everyone; without that bit the user could delete
  // root's file too.
  ASSERT_EQ(::chmod(data.c_str(), 01777), 0);
  for (const char* own : {"1.ans", "3.ans"}) {
    ASSERT_EQ(::chown((data / own).c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  }

  fx.dialogs.answers.push_back(true);
  {
    // Kept to this block so that the checks, and the removal of the scratch folder, run as root
    // again.
    EffectiveUser user(nobody->pw_uid);
    ASSERT_TRUE(user.ok());
    form.Button2->click();
  }
  EXPECT_FALSE(fx.folder.exists("data/1.ans"));
  EXPECT_TRUE(fx.folder.exists("data/2.ans"));
  EXPECT_FALSE(fx.folder.exists("data/3.ans"));
  EXPECT_TRUE(fx.dialogs.errors.empty());
  // The list is read again afterwards and holds what remains.
  ASSERT_EQ(form.FileListBox1->count(), 1u);
  EXPECT_EQ(form.FileListBox1->item(0), "2.ans");
}

}  // namespace
