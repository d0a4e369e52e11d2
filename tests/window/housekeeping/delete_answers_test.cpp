// "データの消去": the confirmation, then the answer files the last completed tally read go, as long as they
// are as it read them; everything else stays, and one box tells what stayed or could not go.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "base/file_calls.h"
#include "base/file_replace.h"
#include "base/files.h"
#include "support/faulty_file_calls.h"
#include "support/file_bytes.h"
#include "support/form_fixture.h"
#include "support/permissions.h"
#include "support/sjis.h"
#include "window/app/window_texts.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FormFixture;
using testing_support::Sjis;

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
    fx.folder.write("data/sub.ans/inner.ans", "keep");
    fx.folder.write("outside.ans", "keep");
    fs::create_symlink(fx.folder.path() / "outside.ans", fx.folder.path() / "data/link.ans");
    fx.folder.write(kResults, results);
    form = &fx.start(kSurvey);
    ASSERT_TRUE(fx.dialogs.errors.empty());
  }

  // Presses "アンケート集計", which must end without an error box, and keeps the results file it wrote.
  void tally() {
    form->Button1->click();
    ASSERT_TRUE(fx.dialogs.errors.empty());
    results = fx.folder.read(kResults);
  }
  // Presses "データの消去" and answers Yes.
  void deleteWithYes() {
    fx.dialogs.answers.push_back(true);
    form->Button2->click();
  }

  // Everything but the answer files a.ans and B.ANS.
  void expectKeptFilesStay() {
    for (const char* kept : {"data/data0.txt", "data/notes.txt", "data/c.ans.bak", "data/.hidden.ans",
                             "data/sub.ans/inner.ans", "outside.ans"}) {
      EXPECT_TRUE(fx.folder.exists(kept)) << kept;
    }
    EXPECT_TRUE(fs::is_symlink(fx.folder.path() / "data/link.ans"));
    EXPECT_EQ(fx.folder.read("outside.ans"), "keep");
    EXPECT_EQ(fx.folder.read(kResults), results);
  }
  // The one box after the deletion: the application title over the given lines.
  void expectBox(const std::string& message) {
    ASSERT_EQ(fx.dialogs.informations.size(), 1u);
    EXPECT_EQ(fx.dialogs.informations[0].caption, window::texts::kAppTitle);
    EXPECT_EQ(fx.dialogs.informations[0].message, message);
    EXPECT_TRUE(fx.dialogs.errors.empty());
  }

  std::string results = "old results";  // the results file as the last tally left it

  FormFixture fx;
  window::TForm1* form = nullptr;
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
  const std::string before = base::GetCurrentDir();
  form->Button2->click();
  EXPECT_TRUE(fx.folder.exists("data/a.ans"));
  EXPECT_TRUE(fx.folder.exists("data/B.ANS"));
  expectKeptFilesStay();
  EXPECT_EQ(base::GetCurrentDir(), before);
  EXPECT_TRUE(fx.dialogs.errors.empty());
}

TEST_F(DeleteAnswers, YesDeletesTheTalliedAnswerFilesOnly) {
  tally();
  deleteWithYes();
  EXPECT_FALSE(fx.folder.exists("data/a.ans"));
  EXPECT_FALSE(fx.folder.exists("data/B.ANS"));
  expectKeptFilesStay();
  EXPECT_TRUE(fx.dialogs.errors.empty());
  EXPECT_TRUE(fx.dialogs.informations.empty());
  // No box, but a sign that asks for nothing says how many went to the trash.
  ASSERT_EQ(fx.dialogs.done.size(), 1u);
  EXPECT_EQ(fx.dialogs.done[0], Sjis("個人データファイル2個をごみ箱に移しました。"));
  // The data folder stays the working directory; the window keeps showing the last tally.
  EXPECT_EQ(fs::current_path(), fx.folder.path() / "data");
  EXPECT_EQ(form->FileListBox1->count(), 0u);
  EXPECT_EQ(form->LblSum->text(), Sjis("2人のデータを集計しました"));
  EXPECT_EQ(form->Button3->text(), window::texts::kOverviewCaption);
}

TEST_F(DeleteAnswers, WorksFromTheEnlargedViewAndLeavesItShowing) {
  tally();
  form->Button3->click();
  deleteWithYes();
  EXPECT_FALSE(fx.folder.exists("data/a.ans"));
  EXPECT_EQ(form->Button3->text(), window::texts::kEnlargedCaption);
  EXPECT_TRUE(form->GroupBox11->visible());
  EXPECT_EQ(fx.state.CurrentQuestion, 1);
}

TEST_F(DeleteAnswers, MissingDataFolderIsReportedAndNothingIsDeleted) {
  fs::rename(fx.folder.path() / "data", fx.folder.path() / "elsewhere");
  fx.dialogs.answers.push_back(true);
  form->Button2->click();
  ASSERT_EQ(fx.dialogs.errors.size(), 1u);
  EXPECT_EQ(fx.dialogs.errors[0].caption, window::texts::kAppTitle);
  EXPECT_EQ(fx.dialogs.errors[0].message, Sjis("ファイルが見つかりません."));
  EXPECT_TRUE(fx.folder.exists("elsewhere/a.ans"));
  EXPECT_TRUE(fx.folder.exists("outside.ans"));
  EXPECT_EQ(fs::current_path(), fx.folder.path());
}

// The answer files are gone, but their results must not go with them: a tally that finds no answer file
// keeps the results file and says so. (Replacing it with the two header lines lost every answer.)
TEST_F(DeleteAnswers, TallyAfterwardsFindsNoFilesAndKeepsTheResults) {
  tally();
  ASSERT_EQ(form->LblSum->text(), Sjis("2人のデータを集計しました"));
  const std::string tallied = results;

  deleteWithYes();
  ASSERT_TRUE(fx.dialogs.informations.empty());
  form->Button1->click();
  EXPECT_TRUE(fx.dialogs.errors.empty());
  EXPECT_EQ(form->LblSum->text(), Sjis("0人のデータを集計しました"));
  EXPECT_EQ(fx.folder.read(kResults), tallied);
  expectBox(Sjis("個人データファイルがないため、集計結果.csvは前のまま残しました。"));
  EXPECT_EQ(fs::current_path(), fx.folder.path());

  // Answers that arrive now are in no results file: deleting leaves them, and says so.
  fx.dialogs.informations.clear();
  fx.folder.write("data/late.ans", "PC03\nN3\n");
  deleteWithYes();
  EXPECT_TRUE(fx.folder.exists("data/late.ans"));
  expectBox(Sjis("集計結果.csvにない個人データファイル1個は残しました。"));
}

// The trash of the desktop takes the deleted files, each with a record of where it came from: put back
// from there (as a file manager does), they are the same answers, and a tally gives the same results.
TEST_F(DeleteAnswers, DeletedFilesGoToTheTrashAndComeBackFromIt) {
  tally();
  const std::string tallied = results;
  deleteWithYes();
  ASSERT_FALSE(fx.folder.exists("data/a.ans"));
  ASSERT_TRUE(fx.dialogs.informations.empty());

  int restored = 0;
  for (const auto& record : fs::directory_iterator(fx.trash.info())) {
    const std::string info = testing_support::ReadBytes(record.path());
    const std::size_t at = info.find("\nPath=");
    ASSERT_NE(at, std::string::npos) << info;
    const fs::path original = info.substr(at + 6, info.find('\n', at + 1) - at - 6);  // plain names: no escapes
    ASSERT_EQ(original.parent_path(), fx.folder.path() / "data");
    EXPECT_NE(info.find("\nDeletionDate="), std::string::npos) << info;
    fs::rename(fx.trash.files() / record.path().stem(), original);
    ++restored;
  }
  EXPECT_EQ(restored, 2);
  EXPECT_EQ(fx.folder.read("data/a.ans"), "PC01\nN1\n");
  tally();
  EXPECT_EQ(results, tallied);
}

// Where no trash can take the files, they stay where they are, and the box says how many and why.
TEST_F(DeleteAnswers, WithoutATrashTheFilesStayAndTheBoxSaysWhy) {
  tally();
  const fs::path share = fx.trash.files().parent_path().parent_path();
  const struct {
    const char* what;
    void (*make)(const fs::path& share);
    const char* reason;
  } cases[] = {
      {"the data home cannot be written", [](const fs::path& share) { fs::permissions(share, fs::perms(0555)); },
       "ファイルへのアクセスが拒否されました"},
      {"the trash is a link to a folder of the user's",
       [](const fs::path& share) {
         fs::create_directories(share / "elsewhere/files");
         fs::create_directories(share / "elsewhere/info");
         fs::create_directory_symlink(share / "elsewhere", share / "Trash");
       },
       "移動できるごみ箱がありません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(share);
    fs::create_directories(share);
    c.make(share);
    fx.dialogs.informations.clear();
    {
      testing_support::ObeyPermissions obey;  // root too
      ASSERT_TRUE(obey.active());
      deleteWithYes();
    }
    fs::permissions(share, fs::perms(0755));
    EXPECT_EQ(fx.folder.read("data/a.ans"), "PC01\nN1\n");
    EXPECT_EQ(fx.folder.read("data/B.ANS"), "PC02\nN2\n");
    expectKeptFilesStay();
    expectBox(Sjis("個人データファイル2個を消去できませんでした：") + Sjis(c.reason) + Sjis("。"));
    EXPECT_TRUE(fx.dialogs.done.empty()) << "nothing went to the trash";
    for (const auto& entry : fs::recursive_directory_iterator(share)) {
      EXPECT_FALSE(entry.is_regular_file()) << entry.path();  // nothing moved, no record left
    }
  }
}

// The survey folder renamed after the tally is still the folder the tally read: its answer files go to the
// trash, each recorded where it is now, so that it comes back there.
TEST_F(DeleteAnswers, ASurveyFolderRenamedAfterTheTallyGoesToTheTrashFromWhereItIsNow) {
  tally();
  const fs::path start = fs::canonical(fx.folder.path());
  const fs::path renamed = start.string() + "-renamed";
  fs::rename(start, renamed);
  deleteWithYes();
  const std::string record = testing_support::ReadBytes(fx.trash.info() / "a.ans.trashinfo");
  fs::rename(renamed, start);
  EXPECT_TRUE(fx.dialogs.informations.empty());
  EXPECT_FALSE(fx.folder.exists("data/a.ans"));
  EXPECT_FALSE(fx.folder.exists("data/B.ANS"));
  expectKeptFilesStay();
  EXPECT_NE(record.find("\nPath=" + (renamed / "data/a.ans").string() + "\n"), std::string::npos) << record;
}

// Another data folder at the survey's "data" since the tally (the folder replaced, or the link the user
// made to it pointed elsewhere): none of its answers is in the results file, and none is touched; nor are
// the tallied ones, wherever they are now.
struct DataFolderChange {
  const char* name;
  void (*beforeTally)(const fs::path& start);
  void (*afterTally)(const fs::path& start);
};

class DeleteAfterDataFolderChanged : public DeleteAnswers, public ::testing::WithParamInterface<DataFolderChange> {};

TEST_P(DeleteAfterDataFolderChanged, NothingIsTouchedAndTheBoxSaysWhatStayed) {
  const fs::path start = fx.folder.path();
  GetParam().beforeTally(start);
  tally();
  fs::create_directory(start / "other");
  testing_support::WriteBytes(start / "other/a.ans", "PC08\nN8\n");
  testing_support::WriteBytes(start / "other/c.ans", "PC09\nN9\n");
  GetParam().afterTally(start);

  deleteWithYes();
  EXPECT_EQ(fx.folder.read("data/a.ans"), "PC08\nN8\n");
  EXPECT_EQ(fx.folder.read("data/c.ans"), "PC09\nN9\n");
  EXPECT_EQ(fx.folder.read("tallied/a.ans"), "PC01\nN1\n");
  EXPECT_EQ(fx.folder.read("tallied/B.ANS"), "PC02\nN2\n");
  EXPECT_FALSE(fs::exists(fx.trash.files()));
  expectBox(Sjis("集計結果.csvにない個人データファイル2個は残しました。"));
}

INSTANTIATE_TEST_SUITE_P(By, DeleteAfterDataFolderChanged,
                         ::testing::Values(DataFolderChange{"Replaced", [](const fs::path&) {},
                                                            [](const fs::path& start) {
                                                              fs::rename(start / "data", start / "tallied");
                                                              fs::rename(start / "other", start / "data");
                                                            }},
                                           DataFolderChange{"LinkPointedElsewhere",
                                                            [](const fs::path& start) {
                                                              fs::rename(start / "data", start / "tallied");
                                                              fs::create_directory_symlink("tallied", start / "data");
                                                            },
                                                            [](const fs::path& start) {
                                                              fs::remove(start / "data");
                                                              fs::create_directory_symlink("other", start / "data");
                                                            }}),
                         [](const ::testing::TestParamInfo<DataFolderChange>& info) {
                           return std::string(info.param.name);
                         });

// The results file on disk must be the one this window's tally wrote: another window's tally on the same
// survey may have replaced it with one that lacks some of these answers, or it may be gone. Then nothing
// goes until this window tallies again.
struct ResultsChange {
  const char* name;
  void (*change)(const fs::path& results);
};

class DeleteAfterResultsChanged : public DeleteAnswers, public ::testing::WithParamInterface<ResultsChange> {};

TEST_P(DeleteAfterResultsChanged, DeletesNothingAndSaysTallyAgain) {
  tally();
  GetParam().change(fx.folder.path() / kResults);
  results = fx.folder.exists(kResults) ? fx.folder.read(kResults) : "";
  deleteWithYes();
  EXPECT_TRUE(fx.folder.exists("data/a.ans"));
  EXPECT_TRUE(fx.folder.exists("data/B.ANS"));
  expectBox(Sjis("集計結果.csvが別の集計で書き換えられたため、個人データファイルを消去しませんでした。") + "\r" +
            Sjis("もう一度「アンケート集計」を押してください。"));

  // A tally of this window makes its results file the one that counts again.
  fx.dialogs.informations.clear();
  tally();
  deleteWithYes();
  EXPECT_FALSE(fx.folder.exists("data/a.ans"));
  EXPECT_TRUE(fx.dialogs.informations.empty());
}

INSTANTIATE_TEST_SUITE_P(By, DeleteAfterResultsChanged,
                         ::testing::Values(
                             // Another instance's tally, which did not read B.ANS.
                             ResultsChange{"AnotherTally",
                                           [](const fs::path& results) {
                                             base::ReplaceFile(
                                                 results.string(),
                                                 Sjis("質問,,質問,,\r\nコンピュータ名,氏名等,はい,いいえ,\r\n"));
                                           }},
                             // The same bytes written anew: nothing tells what that tally read.
                             ResultsChange{"TheSameBytesWrittenAnew",
                                           [](const fs::path& results) {
                                             base::ReplaceFile(results.string(), testing_support::ReadBytes(results));
                                           }},
                             ResultsChange{"Removed", [](const fs::path& results) { fs::remove(results); }}),
                         [](const ::testing::TestParamInfo<ResultsChange>& info) {
                           return std::string(info.param.name);
                         });

// Another tally rewrites the results file, or it goes, while the first file moves (as a script's tally of a
// large folder may while this window deletes): that file is in the trash, the next one stays, and the box
// says so beside the sign of what went.
TEST_F(DeleteAnswers, AResultsFileChangedBetweenTwoMovesKeepsTheRest) {
  const struct {
    const char* what;
    void (*change)(const fs::path& results);
  } changes[] = {
      {"another tally rewrites it",
       [](const fs::path& results) {
         base::ReplaceFile(results.string(), Sjis("質問,,質問,,\r\nコンピュータ名,氏名等,はい,いいえ,\r\n"));
       }},
      {"removed", [](const fs::path& results) { fs::remove(results); }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.what);
    fs::remove_all(fx.trash.files().parent_path());
    fx.folder.write("data/a.ans", "PC01\nN1\n");
    tally();
    fx.dialogs.informations.clear();
    fx.dialogs.done.clear();

    testing_support::FaultyFileCalls calls;
    bool changed = false;
    calls.beforeOpen = [&](const char* name) {
      if (!changed && std::string_view(name).ends_with(".trashinfo")) {
        changed = true;
        change.change(fx.folder.path() / kResults);
      }
    };
    {
      const base::ScopedFileCalls scoped(calls);
      deleteWithYes();
    }
    EXPECT_FALSE(fx.folder.exists("data/a.ans"));
    EXPECT_EQ(testing_support::SortedEntries(fx.trash.files()), std::vector<std::string>{"a.ans"});
    EXPECT_EQ(fx.folder.read("data/B.ANS"), "PC02\nN2\n");
    expectBox(Sjis("集計結果.csvにない個人データファイル1個は残しました。"));
    ASSERT_EQ(fx.dialogs.done.size(), 1u);
    EXPECT_EQ(fx.dialogs.done[0], Sjis("個人データファイル1個をごみ箱に移しました。"));
    ASSERT_EQ(form->FileListBox1->count(), 1u);
    EXPECT_EQ(form->FileListBox1->item(0), "B.ANS");
  }
}

// Files that arrived after the tally, or changed since (a new size, or only a new modification time),
// are in no results file: they stay and are counted.
TEST_F(DeleteAnswers, ChangedAndLateFilesStayAfterTheFirstTally) {
  tally();
  fx.folder.write("data/late.ans", "PC03\nN3\n");
  fx.folder.write("data/a.ans", "PC01\nN1 changed\n");
  const fs::path b = fx.folder.path() / "data/B.ANS";
  fs::last_write_time(b, fs::last_write_time(b) + std::chrono::seconds(1));

  deleteWithYes();
  EXPECT_TRUE(fx.folder.exists("data/late.ans"));
  EXPECT_TRUE(fx.folder.exists("data/a.ans"));
  EXPECT_TRUE(fx.folder.exists("data/B.ANS"));
  expectKeptFilesStay();
  expectBox(Sjis("集計結果.csvにない個人データファイル3個は残しました。"));
}

// A tally that stopped on an error wrote no results file: what the completed one before it read counts.
TEST_F(DeleteAnswers, AStoppedTallyIsNoCompletedTally) {
  tally();
  fx.folder.write("data/bad.ans", "PC04\nN4\n[Q1R]\nx\n");  // read last, and stops the run
  form->Button1->click();
  ASSERT_EQ(fx.dialogs.errors.size(), 1u);
  fx.dialogs.errors.clear();

  deleteWithYes();
  EXPECT_FALSE(fx.folder.exists("data/a.ans"));
  EXPECT_FALSE(fx.folder.exists("data/B.ANS"));
  EXPECT_TRUE(fx.folder.exists("data/bad.ans"));
  expectBox(Sjis("集計結果.csvにない個人データファイル1個は残しました。"));
  ASSERT_EQ(form->FileListBox1->count(), 1u);
  EXPECT_EQ(form->FileListBox1->item(0), "bad.ans");
}

// A file rewritten with the same size and its old modification time put back (as `touch -d`, `cp -p` or
// `rsync -t` do), or another file of that size and time renamed over it, holds answers no results file
// has: the change time and the inode, which no user can set, tell it apart.
struct SameSizeAndTime {
  const char* name;
  void (*change)(const fs::path& file);
};

class DeleteAfterSameSizeAndTime : public DeleteAnswers, public ::testing::WithParamInterface<SameSizeAndTime> {};

TEST_P(DeleteAfterSameSizeAndTime, TheChangedFileStays) {
  tally();
  const fs::path a = fx.folder.path() / "data/a.ans";
  const auto time = fs::last_write_time(a);
  GetParam().change(a);
  fs::last_write_time(a, time);
  ASSERT_EQ(fs::file_size(a), 8u);

  deleteWithYes();
  EXPECT_EQ(fx.folder.read("data/a.ans"), "PC09\nN9\n");
  EXPECT_FALSE(fx.folder.exists("data/B.ANS"));
  expectBox(Sjis("集計結果.csvにない個人データファイル1個は残しました。"));
}

INSTANTIATE_TEST_SUITE_P(
    By, DeleteAfterSameSizeAndTime,
    ::testing::Values(SameSizeAndTime{"RewrittenInPlace",
                                      [](const fs::path& file) { testing_support::WriteBytes(file, "PC09\nN9\n"); }},
                      SameSizeAndTime{"AnotherFileRenamedOverIt",
                                      [](const fs::path& file) {
                                        const fs::path other = file.parent_path() / "other.tmp";
                                        testing_support::WriteBytes(other, "PC09\nN9\n");
                                        fs::last_write_time(other, fs::last_write_time(file));
                                        fs::rename(other, file);
                                      }}),
    [](const ::testing::TestParamInfo<SameSizeAndTime>& info) { return std::string(info.param.name); });

TEST_F(DeleteAnswers, WithoutATallyNothingGoesAndTheBoxSaysTallyFirst) {
  deleteWithYes();
  EXPECT_EQ(fx.dialogs.confirmations.size(), 1u);
  EXPECT_TRUE(fx.folder.exists("data/a.ans"));
  EXPECT_TRUE(fx.folder.exists("data/B.ANS"));
  expectBox(Sjis("まだ集計していないため、個人データファイルを消去しませんでした。") + "\r" +
            Sjis("先に「アンケート集計」を押してください。"));
}

// A data folder that may not be written: nothing can go, and the box says so with the system's reason,
// below the count of a file that stayed because it came late.
TEST_F(DeleteAnswers, AReadOnlyDataFolderIsReported) {
  tally();
  fx.folder.write("data/late.ans", "PC03\nN3\n");
  const fs::path data = fx.folder.path() / "data";
  fs::permissions(data, fs::perms(0555));
  {
    testing_support::ObeyPermissions obey;  // root too
    ASSERT_TRUE(obey.active());
    deleteWithYes();
  }
  fs::permissions(data, fs::perms(0755));
  EXPECT_TRUE(fx.folder.exists("data/a.ans"));
  EXPECT_TRUE(fx.folder.exists("data/B.ANS"));
  expectBox(Sjis("集計結果.csvにない個人データファイル1個は残しました。") + "\r" +
            Sjis("個人データファイル2個を消去できませんでした：ファイルへのアクセスが拒否されました。"));
}

TEST(DeleteAnswersEmpty, NoAnswerFilesMeansNothingToDeleteAndNoMessage) {
  FormFixture fx;
  window::TForm1& form = fx.start(kSurvey);
  fx.dialogs.answers.push_back(true);
  form.Button2->click();
  EXPECT_TRUE(fx.folder.exists("data/data0.txt"));
  EXPECT_TRUE(fx.dialogs.errors.empty());
  EXPECT_TRUE(fx.dialogs.informations.empty());
  EXPECT_EQ(fx.dialogs.confirmations.size(), 1u);
}

// Runs as another user for its lifetime, so that the folder's rights apply.
class EffectiveUser {
 public:
  explicit EffectiveUser(uid_t uid) : previous_(::geteuid()) { ok_ = ::seteuid(uid) == 0; }
  ~EffectiveUser() {
    if (ok_) (void)::seteuid(previous_);
  }
  bool ok() const { return ok_; }

 private:
  uid_t previous_;
  bool ok_ = false;
};

TEST(DeleteAnswersRights, AFileThatCannotBeDeletedIsReportedAndTheOthersStillGo) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to hand files to another user";
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) GTEST_SKIP() << "no user 'nobody'";

  FormFixture fx;
  fx.folder.write("data/1.ans", "x");
  fx.folder.write("data/2.ans", "x");
  fx.folder.write("data/3.ans", "x");
  // In a sticky folder a user may delete only files of their own: 2.ans stays root's. (Handed over before
  // the tally: a change of owner is a change of the file.)
  const fs::path data = fx.folder.path() / "data";
  ASSERT_EQ(::chmod(fx.folder.path().c_str(), 0755), 0);
  ASSERT_EQ(::chmod(data.c_str(), 01777), 0);
  for (const char* own : {"1.ans", "3.ans"}) {
    ASSERT_EQ(::chown((data / own).c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  }
  window::TForm1& form = fx.start(kSurvey);
  form.Button1->click();
  ASSERT_TRUE(fx.dialogs.errors.empty());

  // The trash of that user: a home of their own.
  const fs::path share = fx.trash.files().parent_path().parent_path();
  fs::create_directories(share);
  for (fs::path folder = share; folder != fx.trash.home().parent_path(); folder = folder.parent_path()) {
    ASSERT_EQ(::chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  }

  fx.dialogs.answers.push_back(true);
  {
    EffectiveUser user(nobody->pw_uid);
    ASSERT_TRUE(user.ok());
    form.Button2->click();
  }
  EXPECT_FALSE(fx.folder.exists("data/1.ans"));
  EXPECT_TRUE(fx.folder.exists("data/2.ans"));
  EXPECT_FALSE(fx.folder.exists("data/3.ans"));
  EXPECT_TRUE(fx.dialogs.errors.empty());
  ASSERT_EQ(fx.dialogs.informations.size(), 1u);
  EXPECT_EQ(fx.dialogs.informations[0].caption, window::texts::kAppTitle);
  EXPECT_EQ(fx.dialogs.informations[0].message,
            Sjis("個人データファイル1個を消去できませんでした：ファイルへのアクセスが拒否されました。"));
  // The list is read again afterwards and holds what remains.
  ASSERT_EQ(form.FileListBox1->count(), 1u);
  EXPECT_EQ(form.FileListBox1->item(0), "2.ans");
}

}  // namespace
