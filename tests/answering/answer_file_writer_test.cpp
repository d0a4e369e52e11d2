// The writer puts each answer file in place whole, under a name of its own that sorts in the order written,
// never over another file; a failing disk leaves nothing behind; several writers at once and a tally
// meanwhile never see half a file.
#include "answering/answer_file_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "answering/answer_file_bytes.h"
#include "answering/answer_folder.h"
#include "base/errors.h"
#include "base/file_calls.h"
#include "base/file_name_text.h"
#include "support/document_of_values.h"
#include "support/faulty_file_calls.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/sjis.h"
#include "tally/folder_tally.h"
#include "tally/respondent_rows.h"

namespace {

namespace fs = std::filesystem;
using answering::Answers;
using answering_tests::AnswerFolder;
using survey::QuestionKind;
using testing_support::SortedEntries;

// The free-text question stands second, so its answer is the last value of the file and the tally
// holds it in cell (2, 1).
survey::Survey SmallSurvey() {
  return testing_support::SurveyOf(
      {"調査", "", {{QuestionKind::OneChoice, "好きな色", {"赤", "青", "緑"}}, {QuestionKind::FreeText, "ひとこと"}}});
}

// A respondent's answers; the free-text answer last in the file tells a whole file from a cut one.
Answers Respondent(const std::string& name) {
  // Respondents differ in the name alone, so a test can rebuild the exact bytes of a file from the
  // name it was written under.
  Answers answers;
  answers.computer = "PC";
  answers.name = name;
  answers.question(1).pick(1) = true;
  answers.question(2).text = "おわり";
  return answers;
}

// The listing is the tally's own, in the tally's order, and shows what a tally would read.
// SortedEntries is used beside it to catch temporary files, which this listing must not show.
std::vector<std::string> AnswerFilesListed(const fs::path& data) {
  std::vector<std::string> names;
  for (const base::DiskName& name : tally::AnswerFileNames(base::Folder(data.string()))) names.push_back(name.bytes());
  return names;
}

// The names are kept in the order the calls returned them and compared unsorted with the listing,
// so one name sorting before its predecessor fails the test.
TEST(AnswerFileWriter, NamesOfItsOwnListedInTheOrderWritten) {
  AnswerFolder folder;
  const survey::Survey survey = SmallSurvey();
  std::vector<std::string> written;
  for (int i = 0; i < 50; ++i) {
    written.push_back(answering::WriteAnswerFile(folder.folder(), survey, Respondent("名" + std::to_string(i))));
  }
  // The whole name must match. The digit groups have fixed widths, so comparing names as text also
  // compares the numbers in them.
  const std::regex shape("[0-9]{8}-[0-9]{6}-[0-9]{6}-[0-9a-f]{8}\\.ans");
  for (const std::string& name : written) EXPECT_TRUE(std::regex_match(name, shape)) << name;
  EXPECT_EQ(AnswerFilesListed(folder.data()), written);
  EXPECT_EQ(SortedEntries(folder.data()).size(), written.size()) << "a temporary file was left";
  // File 7 was written for respondent 名7; checking one from the middle shows that a returned name
  // belongs to the answers given in that same call.
  EXPECT_EQ(testing_support::ReadBytes(folder.data() / written[7]),
            answering::AnswerFileBytes(survey, Respondent("名7")));
}

TEST(AnswerFileWriter, RefusedAnswersWriteNothing) {
  AnswerFolder folder;
  // The name line comes right before the first section, so a name that reads as a heading could be
  // taken for the start of question 1.
  Answers answers = Respondent("[Q1R]");
  EXPECT_THROW(answering::WriteAnswerFile(folder.folder(), SmallSurvey(), answers), answering::RefusedAnswers);
  EXPECT_TRUE(SortedEntries(folder.data()).empty());
}

// The data folder is the survey's: one that is missing is not made, since answers written into a folder
// no tally of this survey reads would be lost to the teacher.
TEST(AnswerFileWriter, NoDataFolderIsAnErrorNamingIt) {
  // A bare scratch folder is used because AnswerFolder would create the data folder whose absence
  // is tested.
  testing_support::ScratchFolder start;
  const survey::SurveyFolder folder(std::make_shared<const base::Folder>(start.path().string()));
  try {
    answering::WriteAnswerFile(folder, SmallSurvey(), Respondent("山田"));
    FAIL() << "written without a data folder";
  } catch (const base::FileError& error) {
    EXPECT_EQ(error.code(), base::ErrorCode::FileNotFound);
    // The expected path goes through the same conversion for display as the message, so the test
    // holds wherever the scratch folder lies.
    const std::string path = base::FileNameForWindow(base::DiskName((start.path() / "data").string()));
    EXPECT_EQ(error.message(), testing_support::Sjis("回答を書き込むフォルダー「") + path +
                                   testing_support::Sjis("」を開けません：ファイルが見つかりません"));
  }
  // An empty start folder shows that the writer did not create the data folder either.
  EXPECT_TRUE(SortedEntries(start.path()).empty());
}

// A name another writer took in the very moment: the file goes to a new name, and the one there stays.
class NamesTaken : public base::FileCalls {
 public:
  // The first `times` renames find their target taken; later ones go through undisturbed.
  explicit NamesTaken(int times) : times_(times) {}
  // The rival file is made just before the real rename, so the writer meets it at the last step,
  // after any earlier look at the folder. The real call then has to refuse by itself, which is
  // what a plain rename would not do.
  int renameNoReplace(int folder, const char* from, const char* to) override {
    if (taken_.size() < static_cast<std::size_t>(times_)) {
      taken_.push_back(to);
      // O_EXCL keeps the rival from overwriting a file that is already there.
      const int fd = ::openat(folder, to, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (fd >= 0) {
        (void)!::write(fd, "theirs", 6);
        ::close(fd);
      }
    }
    return FileCalls::renameNoReplace(folder, from, to);
  }
  const std::vector<std::string>& taken() const { return taken_; }

 private:
  int times_;
  std::vector<std::string> taken_;
};

TEST(AnswerFileWriter, ANameTakenMeanwhileIsNeverReplaced) {
  AnswerFolder folder;
  NamesTaken calls(2);
  // Declared after the calls it installs, so it goes out of scope before they do.
  const base::ScopedFileCalls scoped(calls);
  const std::string name = answering::WriteAnswerFile(folder.folder(), SmallSurvey(), Respondent("山田"));
  // Two names were lost to the rival, so the third try is the one that succeeded.
  ASSERT_EQ(calls.taken().size(), 2u);
  for (const std::string& theirs : calls.taken()) {
    EXPECT_NE(theirs, name);
    EXPECT_EQ(testing_support::ReadBytes(folder.data() / theirs), "theirs");
  }
  EXPECT_EQ(testing_support::ReadBytes(folder.data() / name),
            answering::AnswerFileBytes(SmallSurvey(), Respondent("山田")));
  // The two rival files and the writer's own make three; a fourth entry would be a temporary file.
  EXPECT_EQ(SortedEntries(folder.data()).size(), 3u);
}

TEST(AnswerFileWriter, EveryNameTakenEndsInAnErrorAndLeavesNoTemporary) {
  AnswerFolder folder;
  // More rivals than the writer has tries: it must give up with an error instead of looping until
  // a name is free.
  NamesTaken calls(1000);
  const base::ScopedFileCalls scoped(calls);
  try {
    answering::WriteAnswerFile(folder.folder(), SmallSurvey(), Respondent("山田"));
    FAIL() << "written over a name taken";
  } catch (const base::FileError&) {
  }
  std::vector<std::string> left = SortedEntries(folder.data());
  // The names are recorded in the order tried, so they are sorted before the comparison. A name
  // tried twice would stand here twice but only once in the folder, so equality also shows that
  // each try used a new name.
  std::vector<std::string> theirs = calls.taken();
  std::sort(theirs.begin(), theirs.end());
  EXPECT_EQ(left, theirs);
}

// A writer killed before it finished leaves its temporary file; the next write removes it, but never a live
// writer's (locked) nor anyone else's.
TEST(AnswerFileWriter, RemovesWhatKilledWritersLeft) {
  // A temporary name is a dot, the answer file's name without its ending, two dots, a number and
  // ".tmp". Each of the others breaks this in one place: "x" for the number, a stem that is no
  // answer file's name, and capital hex digits.
  AnswerFolder folder;
  const std::string leftover = ".20270104-063547-566633-fb9db3b1..4242.tmp";
  const std::string live = ".20270104-063547-566634-0123abcd..4243.tmp";
  const std::vector<std::string> others = {".20270104-063547-566633-fb9db3b1..x.tmp", ".notes.txt.4242.tmp",
                                           ".20270104-063547-566633-FB9DB3B1..4242.tmp"};
  for (const std::string& name : others) testing_support::WriteBytes(folder.data() / name, "x");
  testing_support::WriteBytes(folder.data() / leftover, "PC\r\n");
  testing_support::WriteBytes(folder.data() / live, "PC\r\n");
  // A flock lock belongs to the open file and not to the process, so this descriptor stands for
  // another live writer although the test runs in one process.
  const int held = ::open((folder.data() / live).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  // The lock must be held until the write returns; closing the descriptor earlier would release it
  // and make the live file look abandoned.
  const std::string name = answering::WriteAnswerFile(folder.folder(), SmallSurvey(), Respondent("山田"));
  ::close(held);
  // The leftover is the one file missing from this list.
  std::vector<std::string> expected = others;
  expected.push_back(live);
  expected.push_back(name);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(SortedEntries(folder.data()), expected);
}

// Each step of a write fails in turn, from making the file to the final rename, and each time both
// the answer file and its temporary must be gone and the error code must tell the cause.
TEST(AnswerFileWriter, AFailingDiskLeavesNoFileBehind) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, since the lambdas below capture nothing.
    void (*fault)(testing_support::FaultyFileCalls&);
    base::ErrorCode code;
  };
  const Case cases[] = {
      {"no room at all", [](auto& c) { c.writeLimit = 0; }, base::ErrorCode::DiskFull},
      {"room for a few bytes", [](auto& c) { c.writeLimit = 10; }, base::ErrorCode::DiskFull},
      {"the file cannot be made", [](auto& c) { c.openError = EACCES; }, base::ErrorCode::AccessDenied},
      {"the flush fails", [](auto& c) { c.fsyncError = EIO; }, base::ErrorCode::Io},
      {"the close fails", [](auto& c) { c.closeError = EIO; }, base::ErrorCode::Io},
      {"the rename fails", [](auto& c) { c.renameNoReplaceError = EIO; }, base::ErrorCode::Io},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnswerFolder folder;
    // New calls for each case, so one case's fault does not carry over into the next.
    testing_support::FaultyFileCalls calls;
    c.fault(calls);
    {
      const base::ScopedFileCalls scoped(calls);
      try {
        answering::WriteAnswerFile(folder.folder(), SmallSurvey(), Respondent("山田"));
        // FAIL would return from the test here and skip the remaining cases.
        ADD_FAILURE() << "written on a failing disk";
      } catch (const base::FileError& error) {
        EXPECT_EQ(error.code(), c.code);
      }
    }
    // The listing is made after the block has ended, with the faults no longer in force.
    EXPECT_EQ(SortedEntries(folder.data()), std::vector<std::string>{});
  }
}

// One byte per write, and a pause after it: a file takes long to write, so a reader looking meanwhile
// would catch it half done.
class SlowWrites : public base::FileCalls {
 public:
  // The return value of 1 tells the caller that the write was short, so it has to come back for
  // the rest, byte by byte.
  ssize_t write(int fd, const void* data, std::size_t size) override {
    const ssize_t written = FileCalls::write(fd, data, std::min<std::size_t>(size, 1));
    std::this_thread::sleep_for(std::chrono::microseconds(20));
    return written;
  }
};

// After every byte the writer writes, the folder is listed and tallied as a tally would: the new file is
// not there yet. (The tally's own writes, of the results file, are not looked after.)
class LookAfterEveryByte : public base::FileCalls {
 public:
  // Must be set before the first write, since calling an empty std::function throws.
  std::function<void()> look;
  ssize_t write(int fd, const void* data, std::size_t size) override {
    // The tally run inside look() writes through these same calls. Without this check its first
    // byte would start another look, and so on without end.
    if (looking_) return FileCalls::write(fd, data, size);
    const ssize_t written = FileCalls::write(fd, data, std::min<std::size_t>(size, 1));
    looking_ = true;
    look();
    looking_ = false;
    return written;
  }

 private:
  bool looking_ = false;
};

// The second file is written byte by byte, and at each byte the listing must still hold the first
// file alone and the tally must count one respondent.
TEST(AnswerFileWriter, NeverListedBeforeItIsWhole) {
  AnswerFolder folder;
  const survey::Survey survey = SmallSurvey();
  // Written before the calls are installed, so its bytes cause no looks.
  const std::string first = answering::WriteAnswerFile(folder.folder(), survey, Respondent("一人目"));
  LookAfterEveryByte calls;
  int looks = 0;
  calls.look = [&] {
    ++looks;
    EXPECT_EQ(AnswerFilesListed(folder.data()), std::vector<std::string>{first});
    tally::RespondentRows rows;
    tally::TallyObserver quiet;
    EXPECT_EQ(tally::TallyFolder(folder.folder(), survey, rows, quiet).figures.respondents, 1u);
  };
  {
    const base::ScopedFileCalls scoped(calls);
    const std::string second = answering::WriteAnswerFile(folder.folder(), survey, Respondent("二人目"));
    EXPECT_EQ(AnswerFilesListed(folder.data()), (std::vector<std::string>{first, second}));
  }
  // One look per byte: 50 for this file, with 4 for the computer, 8 for the name, 16 for question
  // 1, 15 for question 2 and 7 for the end. Fewer would mean that part of the file was written
  // unobserved.
  EXPECT_EQ(static_cast<std::size_t>(looks), answering::AnswerFileBytes(survey, Respondent("二人目")).size());
}

// Four threads write 25 files each while a fifth keeps reading and tallying. Names must be unique
// across all the threads, but they are checked for order only within one writer.
TEST(AnswerFileWriter, WritersAtOnceAndATallyMeanwhileSeeOnlyWholeFiles) {
  constexpr int kWriters = 4;
  constexpr int kEach = 25;
  AnswerFolder folder;
  const survey::Survey survey = SmallSurvey();
  SlowWrites calls;
  const base::ScopedFileCalls scoped(calls);

  std::atomic<bool> writing{true};
  std::atomic<int> looks{0};
  // Faults are gathered under a lock and compared once, after the threads have been joined.
  std::vector<std::string> faults;
  std::mutex faultsMutex;
  auto fault = [&](std::string what) {
    const std::lock_guard lock(faultsMutex);
    faults.push_back(std::move(what));
  };
  const std::string whole = answering::AnswerFileBytes(survey, Respondent("x"));
  // Lists the folder and reads every answer file it lists: each is whole. Tallies it too: each row ends
  // with the last answer.
  std::thread looker([&] {
    while (writing) {
      for (const std::string& name : AnswerFilesListed(folder.data())) {
        const std::string bytes = testing_support::ReadBytes(folder.data() / name);
        // Only the part from the first heading on is compared, because the name lines differ. A
        // cut file lacks this ending wherever it was cut.
        if (!bytes.ends_with(whole.substr(whole.find("\r\n[Q1R]")))) fault("half a file: " + name);
      }
      tally::RespondentRows rows;
      tally::TallyObserver quiet;
      // The results file goes to the start folder and not to the data folder, so it does not
      // disturb the final listing.
      const tally::TallyOutcome tallied = tally::TallyFolder(folder.folder(), survey, rows, quiet);
      for (std::size_t r = 0; r < tallied.figures.respondents; ++r) {
        // This is the last answer in the file, so a row built from a cut file would lack it.
        if (rows.get(r, tally::RespondentCell(2, 1)) != testing_support::Sjis("おわり")) fault("half a row");
      }
      ++looks;
    }
  });
  // Sized before the threads start, so the outer vector never moves; each writer appends to its
  // own element and needs no lock.
  std::vector<std::vector<std::string>> names(kWriters);
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w) {
    // w is copied because the loop changes it while the threads are running.
    writers.emplace_back([&, w] {
      for (int i = 0; i < kEach; ++i) {
        names[static_cast<std::size_t>(w)].push_back(answering::WriteAnswerFile(
            folder.folder(), survey, Respondent(std::to_string(w) + "-" + std::to_string(i))));
      }
    });
  }
  // The order matters: the looker runs until `writing` is cleared, so joining it first would never
  // return, and clearing the flag before the writers are done would leave the last files
  // unobserved.
  for (std::thread& writer : writers) writer.join();
  writing = false;
  looker.join();

  EXPECT_EQ(faults, std::vector<std::string>{});
  // Without one finished round the empty list of faults would prove nothing.
  EXPECT_GT(looks.load(), 0);
  std::set<std::string> all;
  for (int w = 0; w < kWriters; ++w) {
    const std::vector<std::string>& mine = names[static_cast<std::size_t>(w)];
    EXPECT_TRUE(std::is_sorted(mine.begin(), mine.end())) << "writer " << w << " out of order";
    for (int i = 0; i < kEach; ++i) {
      const std::string& name = mine[static_cast<std::size_t>(i)];
      all.insert(name);
      EXPECT_EQ(testing_support::ReadBytes(folder.data() / name),
                answering::AnswerFileBytes(survey, Respondent(std::to_string(w) + "-" + std::to_string(i))));
    }
  }
  // The set drops duplicates, so 100 entries mean that no two of the 4 × 25 writes got the same
  // name.
  EXPECT_EQ(all.size(), static_cast<std::size_t>(kWriters * kEach));
  // The set iterates in sorted order, so it can be compared directly; any extra entry would be a
  // leftover temporary file.
  EXPECT_EQ(SortedEntries(folder.data()), std::vector<std::string>(all.begin(), all.end()));
}

// A correction takes the place of the respondent's own file and no other: the name must be the writer's
// own, and a file the teacher has removed meanwhile stays removed.
TEST(AnswerFileReplacing, ReplacesOnlyTheWritersOwnFileThatIsStillThere) {
  AnswerFolder folder;
  const survey::Survey survey = SmallSurvey();
  const std::string name = answering::WriteAnswerFile(folder.folder(), survey, Respondent("前"));
  const std::string other = answering::WriteAnswerFile(folder.folder(), survey, Respondent("隣"));
  answering::ReplaceAnswerFile(folder.folder(), survey, Respondent("後"), name);
  EXPECT_EQ(testing_support::ReadBytes(folder.data() / name), answering::AnswerFileBytes(survey, Respondent("後")));
  EXPECT_EQ(testing_support::ReadBytes(folder.data() / other), answering::AnswerFileBytes(survey, Respondent("隣")));
  EXPECT_EQ(SortedEntries(folder.data()).size(), 2u) << "a temporary file was left";

  // None of these has the shape of an answer file's name: a foreign file, a path out of the data
  // folder, one character too few, one too many, and the right length made of zeros alone.
  for (const std::string& wrong : {std::string("data0.txt"), std::string("../") + name, name.substr(1), name + "x",
                                   std::string(name.size(), '0')}) {
    SCOPED_TRACE(wrong);
    EXPECT_THROW(answering::ReplaceAnswerFile(folder.folder(), survey, Respondent("後"), wrong), base::FileError);
  }
  // The name is still a valid one, so here the error comes from the file being gone, and the
  // correction must not create it again.
  fs::remove(folder.data() / other);
  EXPECT_THROW(answering::ReplaceAnswerFile(folder.folder(), survey, Respondent("後"), other), base::FileError);
  EXPECT_FALSE(fs::exists(folder.data() / other));
}

// Two failures at different points: answers that are refused, and a disk that fills up while the
// correction is being written. The old bytes must survive both, so the new ones cannot be written
// straight into the old file.
TEST(AnswerFileReplacing, RefusedOrFailedKeepsTheFileAsItWas) {
  AnswerFolder folder;
  const survey::Survey survey = SmallSurvey();
  const std::string name = answering::WriteAnswerFile(folder.folder(), survey, Respondent("前"));
  const std::string before = testing_support::ReadBytes(folder.data() / name);
  EXPECT_THROW(answering::ReplaceAnswerFile(folder.folder(), survey, Respondent("[Q1R]"), name),
               answering::RefusedAnswers);
  testing_support::FaultyFileCalls full = testing_support::FaultyFileCalls::DiskWithRoom(3);
  {
    const base::ScopedFileCalls scoped(full);
    EXPECT_THROW(answering::ReplaceAnswerFile(folder.folder(), survey, Respondent("後"), name), base::FileError);
  }
  EXPECT_EQ(testing_support::ReadBytes(folder.data() / name), before);
  // The half-written correction must be gone as well.
  EXPECT_EQ(SortedEntries(folder.data()), std::vector<std::string>{name});
}

}  // namespace
