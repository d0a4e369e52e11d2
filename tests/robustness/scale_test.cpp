// Sizes far beyond any real survey: an answer file of 200 MB and a data folder of 100,000 answer files.
// The run ends with the right result and its memory stays bounded by the size of what it reads.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "robustness/program_in_folder.h"
#include "support/memory.h"
#include "support/scratch_folder.h"
#include "window/app/tally_display.h"

namespace {

namespace fs = std::filesystem;
using robustness::Count;
using robustness::ProgramInFolder;
using robustness::Summary;
using testing_support::PeakMemory;
using testing_support::ResetPeakMemory;

// A well-formed head, then `size` bytes in all: the rest is filler that the walk must skip.
constexpr std::string_view kHead = "PC\nN\n[Q1R]\n1\n0\n[Q2T]\nanswer\n[END]\n";

// `size` counts the head too and must not be smaller than it: the subtraction below is unsigned
// and would wrap.
void WriteFiller(const fs::path& path, std::size_t size, std::string_view pattern) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, kHead.data(), kHead.size()), static_cast<ssize_t>(kHead.size()));
  if (pattern.empty()) {
    // Zero bytes, without writing them: one line of 200 MB.
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
  } else {
    // The block holds whole copies of the pattern, so the pattern runs on unbroken from one write
    // to the next; only the end of the file may cut a copy short.
    std::string block;
    while (block.size() < (1 << 20)) block.append(pattern);
    std::size_t left = size - kHead.size();
    while (left > 0) {
      const std::size_t n = std::min(left, block.size());
      ASSERT_EQ(::write(fd, block.data(), n), static_cast<ssize_t>(n));
      left -= n;
    }
  }
  ::close(fd);
}

// An empty pattern selects the hole of zero bytes. The name becomes part of the test's name, so it
// may hold only letters, digits and underscores.
struct Filler {
  const char* name;
  std::string_view pattern;
};

class HugeAnswerFile : public ::testing::TestWithParam<Filler> {};

TEST_P(HugeAnswerFile, IsTalliedInBoundedMemory) {
  // 32 MiB in a slow build still shows a store that grows per line (16 bytes for a line of 2).
  constexpr std::size_t kSize = robustness::kSlowBuild ? 32u << 20 : 200u << 20;
  testing_support::ScratchFolder folder;
  ProgramInFolder program(folder.path());
  WriteFiller(program.data() / "huge.ans", kSize, GetParam().pattern);
  program.answer("small.ans", "PC2\nN2\n[Q1R]\n1\n1\n");

  // Without a reset the peak may stem from earlier work, so only the memory check is dropped then;
  // the tally is still checked.
  const bool measured = ResetPeakMemory();
  const std::size_t before = PeakMemory();
  ASSERT_EQ(program.tally(), "");
  // Taken before the results file is read back, or the test's own copy could count as growth.
  const std::size_t growth = PeakMemory() - before;

  EXPECT_EQ(program.form().LblSum->text(), Summary(2));
  // One from each file. The SectionLines filler names the same questions as the head, so reading
  // on past [END] would raise this count and add "x" to the answer list.
  EXPECT_EQ(program.shownCount(1, 1), Count(2));
  EXPECT_EQ(program.shownCount(1, 2), Count(1));
  EXPECT_EQ(program.form().panel(2).answers->items(), std::vector<std::string>{"answer"});
  EXPECT_EQ(program.cell(0, 0), "PC");
  const std::string results = program.results();
  // Two lines besides one for each respondent.
  EXPECT_EQ(std::count(results.begin(), results.end(), '\n'), 4);
  if (measured) {
    std::cout << "[ memory   ] peak grew by " << (growth >> 20) << " MiB for a file of " << (kSize >> 20) << " MiB\n";
    // For 200 MiB the limit is 664 MiB, for 32 MiB it is 160 MiB. With EmptyLines, 16 bytes kept
    // for each 2-byte line would take about 256 MiB even in the slow build, and fail.
    EXPECT_LT(growth, 3 * kSize + (64u << 20));
  }
}

INSTANTIATE_TEST_SUITE_P(Fillers, HugeAnswerFile,
                         ::testing::Values(Filler{"OneLineOfZeroBytes", ""}, Filler{"EmptyLines", "\r\n"},
                                           Filler{"SectionLines", "[Q1R]\n1\n[Q2T]\nx\n"}),
                         [](const ::testing::TestParamInfo<Filler>& info) { return std::string(info.param.name); });

TEST(ManyAnswerFiles, AHundredThousand) {
  constexpr int kFiles = robustness::kSlowBuild ? 20000 : 100000;
  testing_support::ScratchFolder folder(testing_support::FastScratchBase());
  ProgramInFolder program(folder.path());
  const fs::path data = program.data();
  for (int i = 0; i < kFiles; ++i) {
    char name[32];
    // Padding with zeros makes the order of the names that of the numbers ("10.ans" would sort
    // before "9.ans"), so the last file made is also the last row checked below.
    std::snprintf(name, sizeof name, "%06d.ans", i);
    const std::string contents =
        "PC" + std::to_string(i) + "\nN\n[Q1R]\n1\n" + (i % 2 == 0 ? "1\n" : "0\n") + "[Q2T]\nx\n";
    const int fd = ::open((data / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, contents.data(), contents.size()), static_cast<ssize_t>(contents.size()));
    ::close(fd);
  }

  ASSERT_EQ(program.tally(), "");
  EXPECT_EQ(program.form().LblSum->text(), Summary(kFiles));
  EXPECT_EQ(program.shownCount(1, 1), Count(kFiles));
  // Even numbers choose the second answer as well: 0 to 99999 holds 50000 of them. An odd kFiles
  // would have one more than kFiles / 2.
  EXPECT_EQ(program.shownCount(1, 2), Count(kFiles / 2));
  EXPECT_EQ(program.bar(1, 1).text(), std::string(window::kMaxBarCells, ' '));
  EXPECT_EQ(program.form().panel(2).answers->count(), static_cast<std::size_t>(kFiles));
  const std::string last = "PC" + std::to_string(kFiles - 1);
  EXPECT_EQ(program.cell(kFiles - 1, 0), last);
  const std::string results = program.results();
  EXPECT_EQ(std::count(results.begin(), results.end(), '\n'), kFiles + 2);
  // The leading line end pins the whole last line, not just its tail. A comma follows each field:
  // two names, three choices, the text, then question 3's two empty choices.
  EXPECT_TRUE(results.ends_with("\r\n" + last + ",N,1,0,,x,,,\r\n"));
}

TEST(ManyAnswerFiles, AfterAHugeFirstOne) {
  // One long answer first: the results file takes no measure of the other lines from it.
  constexpr int kSmallFiles = 2000;
  // Room for 2001 lines as long as this one would come to about 31 GiB.
  const std::string answer(16u << 20, 'x');
  testing_support::ScratchFolder folder(testing_support::FastScratchBase());
  ProgramInFolder program(folder.path());
  program.answer("0000.ans", "PC0\nN\n[Q1R]\n1\n[Q2T]\n" + answer + "\n");
  // All these names start with "1" and so sort after "0000.ans", which keeps the long answer
  // first.
  for (int i = 1; i <= kSmallFiles; ++i)
    program.answer(std::to_string(10000 + i) + ".ans", "PC\nN\n[Q1R]\n0\n[Q2T]\ny\n");

  ASSERT_EQ(program.tally(), "");
  const std::string results = program.results();
  EXPECT_EQ(std::count(results.begin(), results.end(), '\n'), kSmallFiles + 3);
  const std::size_t first = results.find("\r\nPC0,");
  ASSERT_NE(first, std::string::npos);
  // The 17 bytes are the line's fixed parts: 12 before the answer, with the line end in front, and
  // 5 after it. compare() gives 0 only when length and bytes both match, so a change to the
  // survey's fields changes this number too.
  EXPECT_EQ(results.compare(first, answer.size() + 17, "\r\nPC0,N,1,,," + answer + ",,,\r\n"), 0);
  EXPECT_TRUE(results.ends_with("\r\nPC,N,0,,,y,,,\r\n"));
}

}  // namespace
