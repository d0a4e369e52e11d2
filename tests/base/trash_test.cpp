#include "base/trash.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/file_calls.h"
#include "base/file_replace.h"
#include "base/folder.h"
#include "robustness/small_disk.h"
#include "support/deep_folder.h"
#include "support/faulty_file_calls.h"
#include "support/file_bytes.h"
#include "support/permissions.h"
#include "support/scoped_variable.h"
#include "support/scratch_folder.h"
#include "support/sjis.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::ScopedVariable;
using testing_support::ScratchFolder;
using testing_support::Sjis;
using testing_support::WriteBytes;
using Names = std::vector<std::string>;

// Why a file stayed where it was, as the box after deleting words it.
const std::string kNoTrash = Sjis("移動できるごみ箱がありません");
const std::string kAccessDenied = Sjis("ファイルへのアクセスが拒否されました");
const std::string kDiskFull = Sjis("ディスクがいっぱいです");
const std::string kNotFound = Sjis("ファイルが見つかりません");
const std::string kTooDeep = Sjis("フォルダーの場所が深すぎて、ごみ箱から元に戻せません");

// Moves the file `name` of the open folder to the trash, as deleting does: "" when a trash took it, else
// the message of why it stayed.
std::string Trashed(const base::Folder& folder, const std::string& name) {
  try {
    base::MoveToTrash(folder, name);
    return "";
  } catch (const base::AppError& error) {
    return error.message();
  }
}

// The same for the file at `file`, its folder opened first.
std::string Trashed(const fs::path& file) {
  return Trashed(base::Folder(file.parent_path().string()), file.filename().string());
}

std::string LocalNow() {
  const std::time_t now = std::time(nullptr);
  struct tm local {};
  ::localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

// Path= as a file manager reads it.
std::string Decode(std::string_view encoded) {
  std::string decoded;
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    if (encoded[i] == '%' && i + 2 < encoded.size() && std::isxdigit(static_cast<unsigned char>(encoded[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(encoded[i + 2]))) {
      decoded += static_cast<char>(std::stoi(std::string(encoded.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      decoded += encoded[i];
    }
  }
  return decoded;
}

struct TrashInfo {
  std::string header;
  std::string path;  // as written, encoded
  std::string date;
};

TrashInfo ReadInfo(const fs::path& file) {
  const std::string text = ReadBytes(file);
  TrashInfo info;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string_view line(text.data() + start, end - start);
    if (start == 0) info.header = line;
    if (line.starts_with("Path=")) info.path = line.substr(5);
    if (line.starts_with("DeletionDate=")) info.date = line.substr(13);
  }
  EXPECT_EQ(start, text.size()) << "the record ends with a line end";
  return info;
}

Names Entries(const fs::path& folder) {
  Names names;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// The regular files below a folder, links not followed: what landed where.
Names FilesBelow(const fs::path& folder) {
  Names files;
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !entry.is_symlink()) files.push_back(fs::relative(entry.path(), folder));
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Puts a trashed file back as a file manager does: to the path its record holds (a relative one from the top
// of the trash's disk), the record removed. Returns where it went.
fs::path Restore(const fs::path& trash, const std::string& name, const fs::path& top = {}) {
  const fs::path record = trash / "info" / (name + ".trashinfo");
  const std::string path = Decode(ReadInfo(record).path);
  const fs::path back = top.empty() ? fs::path(path) : top / path;
  fs::rename(trash / "files" / name, back);
  fs::remove(record);
  return back;
}

bool PrivateFolder(const fs::path& folder) {
  const fs::file_status status = fs::symlink_status(folder);
  return fs::is_directory(status) &&
         (status.permissions() & (fs::perms::group_all | fs::perms::others_all)) == fs::perms::none;
}

std::string Uid() { return std::to_string(::geteuid()); }

// A case's description as a test name: its letters and digits, runs of anything else as one '_'.
std::string CaseName(std::string_view what) {
  std::string name;
  for (const char c : what) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += c;
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  return name;
}

fs::path MadeFolder(const fs::path& folder) {
  fs::create_directories(folder);
  return folder;
}

// A scratch folder with a data folder of answer files, and the home trash in the scratch folder too.
class TrashHome : public ::testing::Test {
 protected:
  ScratchFolder scratch;
  const fs::path root = fs::canonical(scratch.path());
  const fs::path data = MadeFolder(root / "data");
  const fs::path dataHome = root / "share";
  const fs::path trash = dataHome / "Trash";
  ScopedVariable xdgDataHome{"XDG_DATA_HOME", dataHome.c_str()};

  fs::path answer(const std::string& name, std::string_view bytes) const {
    WriteBytes(data / name, bytes);
    return data / name;
  }
};

TEST_F(TrashHome, TheHomeTrashTakesTheFileAndGivesItBack) {
  const fs::path file = answer("1.ans", "PC1\r\nN1\r\n[Q1R]\r\n2\r\n");
  const std::string before = LocalNow();
  ASSERT_EQ(Trashed(file), "");
  const std::string after = LocalNow();

  EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
  EXPECT_EQ(Entries(trash / "files"), Names{"1.ans"});
  EXPECT_EQ(Entries(trash / "info"), Names{"1.ans.trashinfo"});
  const TrashInfo info = ReadInfo(trash / "info" / "1.ans.trashinfo");
  EXPECT_EQ(info.header, "[Trash Info]");
  EXPECT_EQ(info.path, file.string());
  ASSERT_EQ(info.date.size(), 19u) << info.date;
  EXPECT_EQ(info.date[10], 'T');
  EXPECT_LE(before, info.date);
  EXPECT_GE(after, info.date);
  // The trash holds other people's answers: the folders made for it are the user's alone.
  for (const fs::path& folder : {dataHome, trash, trash / "files", trash / "info"}) {
    EXPECT_TRUE(PrivateFolder(folder)) << folder;
  }

  EXPECT_EQ(Restore(trash, "1.ans"), file);
  EXPECT_EQ(ReadBytes(file), "PC1\r\nN1\r\n[Q1R]\r\n2\r\n");
}

TEST_F(TrashHome, TakenNamesInTheTrashAreNeverReplaced) {
  ASSERT_EQ(Trashed(answer("a.ans", "first")), "");
  ASSERT_EQ(Trashed(answer("a.ans", "second")), "");
  EXPECT_EQ(Entries(trash / "files"), (Names{"a.ans", "a.ans.2"}));
  EXPECT_EQ(ReadInfo(trash / "info" / "a.ans.2.trashinfo").path, (data / "a.ans").string());

  // Both come back, one after the other.
  fs::rename(Restore(trash, "a.ans.2"), data / "second.ans");
  EXPECT_EQ(ReadBytes(Restore(trash, "a.ans")), "first");
  EXPECT_EQ(ReadBytes(data / "second.ans"), "second");

  // A name is taken by a file without its record as by a record without its file (another program's move
  // under way, or a half-emptied trash).
  const struct {
    std::string name;
    std::string planted;
  } cases[] = {{"b.ans", "files/b.ans"}, {"c.ans", "info/c.ans.trashinfo"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.planted);
    WriteBytes(trash / c.planted, "planted");
    ASSERT_EQ(Trashed(answer(c.name, "answer")), "");
    EXPECT_EQ(ReadBytes(trash / c.planted), "planted");
    EXPECT_EQ(ReadBytes(Restore(trash, c.name + ".2")), "answer");
  }
}

struct NameCase {
  const char* what;
  std::string name;
  std::string encoded;
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.what; }

class TrashNames : public TrashHome, public ::testing::WithParamInterface<NameCase> {};

TEST_P(TrashNames, RoundTripThroughTheRecord) {
  const NameCase& c = GetParam();
  const fs::path file = answer(c.name, "bytes of " + c.name);
  ASSERT_EQ(Trashed(file), "");
  const Names records = Entries(trash / "info");
  ASSERT_EQ(records.size(), 1u);
  const std::string trashName = records[0].substr(0, records[0].size() - std::string_view(".trashinfo").size());
  EXPECT_EQ(ReadInfo(trash / "info" / records[0]).path, data.string() + "/" + c.encoded);

  EXPECT_EQ(Restore(trash, trashName), file);
  EXPECT_EQ(ReadBytes(file), "bytes of " + c.name);
}

INSTANTIATE_TEST_SUITE_P(
    TrashNameBytes, TrashNames,
    ::testing::Values(NameCase{"unreserved kept", "a-b_c.d!e~f*g'h(i).ans", "a-b_c.d!e~f*g'h(i).ans"},
                      NameCase{"space", "with space.ans", "with%20space.ans"},
                      NameCase{"percent", "100%.ans", "100%25.ans"},
                      NameCase{"URL delimiters", "a+b=c&d#e?f;g:h@i,j$k.ans",
                               "a%2Bb%3Dc%26d%23e%3Ff%3Bg%3Ah%40i%2Cj%24k.ans"},
                      NameCase{"line break and tab", "line\nbreak\t.ans", "line%0Abreak%09.ans"},
                      NameCase{"Japanese UTF-8", "回答.ans", "%E5%9B%9E%E7%AD%94.ans"},
                      NameCase{"Shift_JIS, no UTF-8", "\x89\xf1\x93\x9a.ans", "%89%F1%93%9A.ans"},
                      NameCase{"high bytes", "\x7f\x80\xff", "%7F%80%FF"},
                      // The record's name is cut short to fit; the record still holds the whole name.
                      NameCase{"longest name", std::string(255, 'n'), std::string(255, 'n')}),
    [](const auto& info) { return CaseName(info.param.what); });

struct PlantedCase {
  const char* what;
  const char* link;    // below the data home
  const char* target;  // below the folder the link points into
  bool foreignOwner;   // a real folder, of another user
};
void PrintTo(const PlantedCase& c, std::ostream* out) { *out << c.what; }

class TrashRefusesPlanted : public TrashHome, public ::testing::WithParamInterface<PlantedCase> {};

// A link into a folder the planter can read (or a folder of the planter's own) would hand them the answers:
// nothing is moved, and nothing lands there.
TEST_P(TrashRefusesPlanted, TrashFolders) {
  const PlantedCase& c = GetParam();
  if (c.foreignOwner && ::geteuid() != 0) GTEST_SKIP() << "only root can give a folder away";
  const fs::path elsewhere = root / "elsewhere";
  fs::create_directories(elsewhere / "files");
  fs::create_directories(elsewhere / "info");
  fs::create_directories(trash / "files");
  fs::create_directories(trash / "info");
  const fs::path planted = dataHome / c.link;
  if (c.foreignOwner) {
    fs::permissions(planted, fs::perms::all);
    ASSERT_EQ(::chown(planted.c_str(), 4242, 4242), 0);
  } else {
    fs::remove_all(planted);
    fs::create_directory_symlink(elsewhere / c.target, planted);
  }
  const fs::path file = answer("1.ans", "answer");

  EXPECT_EQ(Trashed(file), kNoTrash);
  EXPECT_EQ(ReadBytes(file), "answer");
  EXPECT_EQ(FilesBelow(elsewhere), Names{});
  EXPECT_EQ(FilesBelow(dataHome), Names{});
}

INSTANTIATE_TEST_SUITE_P(TrashPlanted, TrashRefusesPlanted,
                         ::testing::Values(PlantedCase{"Trash a link", "Trash", "", false},
                                           PlantedCase{"files a link", "Trash/files", "files", false},
                                           PlantedCase{"info a link", "Trash/info", "info", false},
                                           PlantedCase{"files someone else's", "Trash/files", "", true},
                                           PlantedCase{"info someone else's", "Trash/info", "", true}),
                         [](const auto& info) { return CaseName(info.param.what); });

// The home trash is on the file's disk but will not take it. The disk's own trash is no way out there: its
// top is the top of the home disk, the system's. The file stays, and the reason is the trash folder's.
TEST_F(TrashHome, WithoutATrashTheFileStaysAndNoRecordIsLeft) {
  const struct {
    const char* what;
    fs::path locked;
    bool trashMade;
  } cases[] = {
      {"files/ cannot be written", trash / "files", true},
      {"info/ cannot be written", trash / "info", true},
      {"the data home cannot be written and has no trash yet", dataHome, false},
      {"the data folder cannot be written", data, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dataHome);
    fs::create_directories(c.trashMade ? trash / "files" : dataHome);
    fs::create_directories(c.trashMade ? trash / "info" : dataHome);
    const fs::path file = answer("1.ans", "answer");
    fs::permissions(c.locked, fs::perms(0500));
    {
      testing_support::ObeyPermissions obey;  // root too
      ASSERT_TRUE(obey.active());
      EXPECT_EQ(Trashed(file), kAccessDenied);
    }
    fs::permissions(c.locked, fs::perms(0700));
    EXPECT_EQ(ReadBytes(file), "answer");
    EXPECT_EQ(FilesBelow(dataHome), Names{});
  }
}

TEST_F(TrashHome, OnlyARegularFileIsMoved) {
  WriteBytes(data / "target.ans", "target");
  fs::create_directory(data / "folder.ans");
  fs::create_symlink(data / "target.ans", data / "link.ans");
  const base::Folder folder(data.string());
  EXPECT_EQ(Trashed(folder, "missing.ans"), kNotFound);
  for (const char* name : {"folder.ans", "link.ans"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Trashed(folder, name), kAccessDenied);
  }
  EXPECT_EQ(Entries(data), (Names{"folder.ans", "link.ans", "target.ans"}));
  EXPECT_EQ(ReadBytes(data / "link.ans"), "target");
  EXPECT_EQ(Entries(trash / "files"), Names{});
}

// A folder removed after it was opened holds nothing to move, and nothing is recorded of it.
TEST_F(TrashHome, ARemovedFolderMovesNothing) {
  const fs::path file = answer("1.ans", "answer");
  const base::Folder folder(data.string());
  fs::remove_all(data);
  EXPECT_EQ(Trashed(folder, "1.ans"), kNotFound);
  EXPECT_EQ(FilesBelow(root), Names{});
}

// Renames the folder `from` to `to` as the record of the first file is made, that is after the file was
// looked at and before it is moved, and puts another folder with a file of the same name at the old name.
class RenameOnRecord : public base::FileCalls {
 public:
  RenameOnRecord(fs::path from, fs::path to) : from_(std::move(from)), to_(std::move(to)) {}
  int open(int folder, const char* name, int flags, mode_t mode) override {
    if (!renamed_ && std::string_view(name).ends_with(".trashinfo")) {
      renamed_ = true;
      fs::rename(from_, to_);
      WriteBytes(from_ / "1.ans", "newcomer");
    }
    return FileCalls::open(folder, name, flags, mode);
  }

 private:
  fs::path from_, to_;
  bool renamed_ = false;
};

// The file goes from the folder that was looked at, whatever its path names now, and is put back to where
// that folder is now.
TEST_F(TrashHome, AFolderRenamedBeforeTheMoveIsFollowed) {
  answer("1.ans", "answer");
  const base::Folder folder(data.string());
  RenameOnRecord rename(data, root / "renamed");
  {
    const base::ScopedFileCalls calls(rename);
    ASSERT_EQ(Trashed(folder, "1.ans"), "");
  }
  EXPECT_EQ(ReadBytes(data / "1.ans"), "newcomer");
  EXPECT_EQ(ReadInfo(trash / "info/1.ans.trashinfo").path, (root / "renamed/1.ans").string());
  EXPECT_EQ(Restore(trash, "1.ans"), root / "renamed/1.ans");
  EXPECT_EQ(ReadBytes(root / "renamed/1.ans"), "answer");
}

// A path from `/` that leads elsewhere than the folder it was told for: at the very open that looks, the
// folder is renamed away and another put at its name. Of the data folder, the record would send the file
// back to the other folder; of the data home, the trash would be one no path reaches. The file stays, and
// nothing is left in either folder.
TEST_F(TrashHome, APathThatLeadsElsewhereIsNoTrash) {
  const struct {
    const char* what;
    fs::path swapped;
  } cases[] = {
      {"the data folder's path", data},
      {"the data home's path", dataHome},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::create_directories(dataHome);
    const fs::path file = answer("1.ans", "answer");
    const base::Folder folder(data.string());
    const fs::path away = root / "away";
    testing_support::FaultyFileCalls calls;
    bool swapped = false;
    calls.beforeOpen = [&](const char* name) {
      if (!swapped && name == c.swapped.string()) {
        swapped = true;
        fs::rename(c.swapped, away);
        fs::create_directory(c.swapped);
      }
    };
    {
      const base::ScopedFileCalls scoped(calls);
      EXPECT_EQ(Trashed(folder, "1.ans"), kNoTrash);
    }
    ASSERT_TRUE(swapped);
    const fs::path stayed = c.swapped == data ? away / "1.ans" : file;
    EXPECT_EQ(ReadBytes(stayed), "answer");
    EXPECT_EQ(FilesBelow(away), c.swapped == data ? Names{"1.ans"} : Names{});
    EXPECT_EQ(FilesBelow(dataHome), Names{});
    fs::remove_all(dataHome);
    fs::remove_all(data);
    fs::remove_all(away);
    fs::create_directory(data);
  }
}

// A disk that is full: the record cannot be written, so the file stays. Made through the file calls, and
// as a real small disk that holds the data folder and the home trash.
TEST_F(TrashHome, OnAFullDiskTheFileStaysAndNoRecordIsLeft) {
  {
    const fs::path file = answer("1.ans", "answer");
    auto full = testing_support::FaultyFileCalls::DiskWithRoom(0);
    const base::ScopedFileCalls calls(full);
    EXPECT_EQ(Trashed(file), kDiskFull);
    EXPECT_EQ(ReadBytes(file), "answer");
    EXPECT_EQ(FilesBelow(dataHome), Names{});
  }
  const fs::path top = MadeFolder(root / "disk");
  robustness::SmallDisk disk(top, 1 << 20);
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a disk here";
  const ScopedVariable xdg("XDG_DATA_HOME", (top / "share").c_str());
  WriteBytes(top / "data/1.ans", "answer");
  disk.fillLeaving(0);
  EXPECT_EQ(Trashed(top / "data/1.ans"), kDiskFull);
  EXPECT_EQ(ReadBytes(top / "data/1.ans"), "answer");
  EXPECT_EQ(FilesBelow(top / "share"), Names{});
}

// A folder deeper than the longest path the system gives out has no path to be put back to: its files
// stay, however it was opened.
TEST_F(TrashHome, AFolderDeeperThanAnyPathKeepsItsFiles) {
  fs::current_path(root);
  const testing_support::DeepFolder deep(5200);
  WriteBytes("1.ans", "answer");
  const base::Folder folder(".");
  EXPECT_EQ(Trashed(folder, "1.ans"), kTooDeep);
  EXPECT_EQ(ReadBytes("1.ans"), "answer");
  EXPECT_EQ(FilesBelow(dataHome), Names{});
}

TEST_F(TrashHome, WithoutAnAbsoluteDataHomeTheTrashIsInTheHomeFolder) {
  const fs::path home = root / "home";
  const ScopedVariable homeVariable("HOME", home.c_str());
  const fs::path homeTrash = home / ".local/share/Trash";
  for (const char* value : {static_cast<const char*>(nullptr), "", "relative/share"}) {
    SCOPED_TRACE(value == nullptr ? "unset" : value);
    const ScopedVariable xdg("XDG_DATA_HOME", value);
    const fs::path file = answer("1.ans", "answer");
    ASSERT_EQ(Trashed(file), "");
    EXPECT_EQ(Entries(homeTrash / "files"), Names{"1.ans"});
    EXPECT_TRUE(PrivateFolder(home / ".local"));
    EXPECT_EQ(Restore(homeTrash, "1.ans"), file);
  }
  EXPECT_FALSE(fs::exists(root / "relative"));
  EXPECT_FALSE(fs::exists(dataHome));
}

// A disk of its own (a tmpfs) on a folder of the scratch folder, where the system lets the test mount one;
// the home trash stays on the scratch folder's disk.
class TrashDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a disk here";
  }

  ScratchFolder scratch;
  const fs::path root = fs::canonical(scratch.path());
  const fs::path top = MadeFolder(root / "disk");
  robustness::SmallDisk disk{top, 1 << 20};
  ScopedVariable xdgDataHome{"XDG_DATA_HOME", (root / "share").c_str()};

  fs::path answer() const {
    WriteBytes(top / "data" / "x.ans", "answer");
    return top / "data" / "x.ans";
  }
};

struct DiskCase {
  const char* what;
  void (*prepare)(const fs::path& top);
  bool sharedTrash;  // $topdir/.Trash/$uid rather than $topdir/.Trash-$uid
  bool rootOnly;
};

void PrintTo(const DiskCase& c, std::ostream* out) { *out << c.what; }

class TrashDiskLayouts : public TrashDisk, public ::testing::WithParamInterface<DiskCase> {};

TEST_P(TrashDiskLayouts, TakesTheFileAtTheTopOfItsDisk) {
  const DiskCase& c = GetParam();
  if (c.rootOnly && ::geteuid() != 0) GTEST_SKIP() << "only root can give a folder away";
  c.prepare(top);
  const fs::path file = answer();
  const fs::path trash = top / (c.sharedTrash ? ".Trash/" + Uid() : ".Trash-" + Uid());

  ASSERT_EQ(Trashed(file), "");
  EXPECT_FALSE(fs::exists(file));
  // Nothing anywhere else on the disk, and no home trash made for a file it cannot take.
  const fs::path inTrash = fs::relative(trash, top);
  EXPECT_EQ(FilesBelow(top), (Names{inTrash / "files/x.ans", inTrash / "info/x.ans.trashinfo"}));
  EXPECT_FALSE(fs::exists(root / "share"));
  EXPECT_TRUE(PrivateFolder(trash));
  EXPECT_EQ(ReadInfo(trash / "info/x.ans.trashinfo").path, "data/x.ans");

  EXPECT_EQ(Restore(trash, "x.ans", top), file);
  EXPECT_EQ(ReadBytes(file), "answer");
}

void MakeShared(const fs::path& top, fs::perms perms) {
  fs::create_directory(top / ".Trash");
  fs::permissions(top / ".Trash", perms);
}

INSTANTIATE_TEST_SUITE_P(
    TrashDiskFolders, TrashDiskLayouts,
    ::testing::Values(DiskCase{"no .Trash", [](const fs::path&) {}, false, false},
                      DiskCase{"a sticky .Trash", [](const fs::path& top) { MakeShared(top, fs::perms(01777)); }, true,
                               false},
                      DiskCase{"a sticky .Trash with the user's folder in it",
                               [](const fs::path& top) {
                                 MakeShared(top, fs::perms(01777));
                                 fs::create_directory(top / ".Trash" / Uid());
                                 fs::permissions(top / ".Trash" / Uid(), fs::perms::owner_all);
                               },
                               true, false},
                      DiskCase{"a .Trash without the sticky bit",
                               [](const fs::path& top) { MakeShared(top, fs::perms(0777)); }, false, false},
                      DiskCase{"a .Trash that is a link to a sticky folder",
                               [](const fs::path& top) {
                                 fs::create_directories(top / "elsewhere" / Uid());
                                 fs::permissions(top / "elsewhere", fs::perms(01777));
                                 fs::create_directory_symlink(top / "elsewhere", top / ".Trash");
                               },
                               false, false},
                      DiskCase{"the user's folder in the sticky .Trash is a link",
                               [](const fs::path& top) {
                                 MakeShared(top, fs::perms(01777));
                                 fs::create_directories(top / "elsewhere" / "files");
                                 fs::create_directories(top / "elsewhere" / "info");
                                 fs::create_directory_symlink(top / "elsewhere", top / ".Trash" / Uid());
                               },
                               false, false},
                      DiskCase{"the user's folder in the sticky .Trash is someone else's",
                               [](const fs::path& top) {
                                 MakeShared(top, fs::perms(01777));
                                 fs::create_directory(top / ".Trash" / Uid());
                                 fs::permissions(top / ".Trash" / Uid(), fs::perms::all);
                                 ASSERT_EQ(::chown((top / ".Trash" / Uid()).c_str(), 4242, 4242), 0);
                               },
                               false, true}),
    [](const auto& info) { return CaseName(info.param.what); });

// The path recorded at the top of a disk is the folder's path there as it is at the move.
TEST_F(TrashDisk, AFolderRenamedBeforeTheMoveIsRecordedWhereItIsNow) {
  answer();
  const base::Folder folder((top / "data").string());
  RenameOnRecord rename(top / "data", top / "moved");
  {
    const base::ScopedFileCalls calls(rename);
    ASSERT_EQ(Trashed(folder, "x.ans"), "");
  }
  const fs::path trash = top / (".Trash-" + Uid());
  EXPECT_EQ(ReadInfo(trash / "info/x.ans.trashinfo").path, "moved/x.ans");
  EXPECT_EQ(Restore(trash, "x.ans", top), top / "moved/x.ans");
  EXPECT_EQ(ReadBytes(top / "moved/x.ans"), "answer");
  EXPECT_EQ(ReadBytes(top / "data/1.ans"), "newcomer");
}

// The disk detached while the window was open (`umount -l`): still reached through the open folder, but no
// path from `/` leads to it, so a trash at its top could never give anything back. The file stays, and no
// trash is made there or at home.
TEST_F(TrashDisk, ADetachedDiskHasNoTrash) {
  answer();
  const base::Folder folder((top / "data").string());
  ASSERT_EQ(::umount2(top.c_str(), MNT_DETACH), 0);
  ASSERT_FALSE(fs::exists(top / "data")) << "the disk is still in reach";

  EXPECT_EQ(Trashed(folder, "x.ans"), kNoTrash);
  struct stat info {};
  EXPECT_EQ(::fstatat(folder.descriptor(), "x.ans", &info, AT_SYMLINK_NOFOLLOW), 0) << "the file stays";
  const base::Folder detachedTop(folder, "..");
  EXPECT_EQ(::fstatat(detachedTop.descriptor(), (".Trash-" + Uid()).c_str(), &info, AT_SYMLINK_NOFOLLOW), -1);
  EXPECT_EQ(::fstatat(detachedTop.descriptor(), ".Trash", &info, AT_SYMLINK_NOFOLLOW), -1);
  EXPECT_FALSE(fs::exists(root / "share"));
}

// The home trash is on another disk, and this disk has no trash of the user's: the file stays.
TEST_F(TrashDisk, WithoutATrashOnTheDiskTheFileStays) {
  const fs::path file = answer();
  // A link planted where the user's trash would be.
  fs::create_directories(top / "elsewhere" / "files");
  fs::create_directories(top / "elsewhere" / "info");
  fs::create_directory_symlink(top / "elsewhere", top / (".Trash-" + Uid()));
  EXPECT_EQ(Trashed(file), kNoTrash);
  EXPECT_EQ(FilesBelow(top), Names{"data/x.ans"});

  // A disk whose top cannot be written.
  fs::remove(top / (".Trash-" + Uid()));
  fs::permissions(top, fs::perms(0555));
  {
    testing_support::ObeyPermissions obey;  // root too
    ASSERT_TRUE(obey.active());
    EXPECT_EQ(Trashed(file), kNoTrash);
  }
  fs::permissions(top, fs::perms(0755));
  EXPECT_EQ(FilesBelow(top), Names{"data/x.ans"});
  EXPECT_EQ(Entries(top), (Names{"data", "elsewhere"}));
  EXPECT_FALSE(fs::exists(root / "share"));
}

// A folder of the home disk shown at a second place: the device is the home trash's, yet the rename there
// fails, and the trash at the top of that second place takes the file.
TEST(TrashOnBindMount, AnotherMountOfTheHomeDiskUsesItsOwnTop) {
  ScratchFolder scratch;
  const fs::path root = fs::canonical(scratch.path());
  const fs::path shown = MadeFolder(root / "shown");
  const fs::path real = MadeFolder(root / "real");
  WriteBytes(real / "data" / "x.ans", "answer");
  if (::mount(real.c_str(), shown.c_str(), nullptr, MS_BIND, nullptr) != 0) GTEST_SKIP() << "cannot mount here";
  struct Unmount {
    const fs::path& folder;
    ~Unmount() { ::umount2(folder.c_str(), MNT_DETACH); }
  } unmount{shown};
  // Without mount ids the top of the disk would be the system's own.
  struct statx a {
  }, b{};
  if (::statx(AT_FDCWD, shown.c_str(), 0, STATX_MNT_ID, &a) != 0 || (a.stx_mask & STATX_MNT_ID) == 0 ||
      ::statx(AT_FDCWD, root.c_str(), 0, STATX_MNT_ID, &b) != 0 || a.stx_mnt_id == b.stx_mnt_id) {
    GTEST_SKIP() << "the kernel tells no mounts apart";
  }
  const ScopedVariable xdg("XDG_DATA_HOME", (root / "share").c_str());
  const fs::path file = shown / "data" / "x.ans";

  ASSERT_EQ(Trashed(file), "");
  const fs::path trash = shown / (".Trash-" + Uid());
  EXPECT_EQ(Entries(trash / "files"), Names{"x.ans"});
  EXPECT_EQ(ReadInfo(trash / "info/x.ans.trashinfo").path, "data/x.ans");
  EXPECT_EQ(FilesBelow(root / "share"), Names{}) << "the home trash's record of the failed move is removed";
  EXPECT_EQ(Restore(trash, "x.ans", shown), file);
  EXPECT_EQ(ReadBytes(file), "answer");
}

}  // namespace
