// The file a user names for output: a regular file replaced, a link's target replaced with the link kept,
// a device or a named pipe written through and never replaced, a folder refused with a message saying so.
#include "base/output_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "base/error_texts.h"
#include "base/errors.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ScratchFolder;

// The message WriteOutputFile raises, or empty.
std::string Written(const std::string& path, std::string_view contents) {
  try {
    base::WriteOutputFile(path, contents);
    return "";
  } catch (const base::AppError& error) {
    return error.message();
  }
}

TEST(OutputFile, ARegularFileIsReplacedAndALinksTargetWithTheLinkKept) {
  ScratchFolder folder;
  EXPECT_EQ(Written("new.pdf", "made"), "");
  EXPECT_EQ(folder.read("new.pdf"), "made");

  folder.write("reports/real.pdf", "old");
  fs::create_symlink("reports/real.pdf", folder.path() / "hop.pdf");  // relative to the link's folder
  fs::create_directory(folder.path() / "links");
  fs::create_symlink("../hop.pdf", folder.path() / "links/report.pdf");
  fs::create_symlink(folder.path() / "reports/later.pdf", folder.path() / "dangling.pdf");

  EXPECT_EQ(Written("links/report.pdf", "replaced"), "");
  EXPECT_EQ(Written("dangling.pdf", "created"), "");
  EXPECT_TRUE(fs::is_symlink(folder.path() / "links/report.pdf"));
  EXPECT_TRUE(fs::is_symlink(folder.path() / "hop.pdf"));
  EXPECT_TRUE(fs::is_symlink(folder.path() / "dangling.pdf"));
  EXPECT_EQ(folder.read("reports/real.pdf"), "replaced");
  EXPECT_EQ(folder.read("reports/later.pdf"), "created");
  // Replaced beside the target, no temporary file left anywhere.
  EXPECT_EQ(testing_support::SortedEntries(folder.path() / "reports"),
            (std::vector<std::string>{"later.pdf", "real.pdf"}));
  EXPECT_EQ(testing_support::SortedEntries(folder.path() / "links"), std::vector<std::string>{"report.pdf"});
}

TEST(OutputFile, ADeviceIsWrittenThroughNeverReplaced) {
  ScratchFolder folder;
  fs::create_symlink("/dev/null", folder.path() / "null.pdf");
  EXPECT_EQ(Written("null.pdf", "into nothing"), "");
  EXPECT_TRUE(fs::is_symlink(folder.path() / "null.pdf"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_EQ(testing_support::SortedEntries(folder.path()), std::vector<std::string>{"null.pdf"});
}

TEST(OutputFile, ANamedPipeIsWrittenThroughToItsReader) {
  ScratchFolder folder;
  ASSERT_EQ(::mkfifo((folder.path() / "pipe.pdf").c_str(), 0600), 0);
  const std::string contents(200000, 'p');  // more than a pipe holds at once
  std::string read;
  std::thread reader([&] {
    std::ifstream in(folder.path() / "pipe.pdf", std::ios::binary);
    read.assign(std::istreambuf_iterator<char>(in), {});
  });
  EXPECT_EQ(Written("pipe.pdf", contents), "");
  reader.join();
  EXPECT_EQ(read, contents);
  EXPECT_TRUE(fs::is_fifo(folder.path() / "pipe.pdf"));
  EXPECT_EQ(testing_support::SortedEntries(folder.path()), std::vector<std::string>{"pipe.pdf"});
}

TEST(OutputFile, AFolderIsToldAsOne) {
  ScratchFolder folder;
  folder.write("adir/keep.txt", "kept");
  fs::create_symlink("adir", folder.path() / "linked");
  for (const char* path : {"adir", "adir/", "missing/", "linked", "."}) {
    EXPECT_EQ(Written(path, "pdf"), std::string(base::texts::kErrorIsFolder)) << path;
  }
  EXPECT_EQ(testing_support::SortedEntries(folder.path() / "adir"), std::vector<std::string>{"keep.txt"});
}

}  // namespace
