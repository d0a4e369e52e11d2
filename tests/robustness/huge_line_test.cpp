// One line far beyond any real answer: a respondent's name, a value and a free-text answer. Memory stays
// near twice the line (the file's bytes as read, and the one copy that is kept), and a line past what 32
// bits count is written to the results file whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "robustness/program_in_folder.h"
#include "support/child_process.h"
#include "support/memory.h"
#include "support/scratch_folder.h"
#include "tally/respondent_rows.h"

namespace {

namespace fs = std::filesystem;
using robustness::ProgramInFolder;

constexpr std::size_t kMiB = std::size_t{1} << 20;

// Writes `head`, then `length` copies of `fill` (a hole of zero bytes when `fill` is 0), then `tail`.
void WriteLongLine(const fs::path& path, std::string_view head, std::size_t length, char fill, std::string_view tail) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, head.data(), head.size()), static_cast<ssize_t>(head.size()));
  if (fill == 0) {
    ASSERT_EQ(::lseek(fd, static_cast<off_t>(length), SEEK_CUR), static_cast<off_t>(head.size() + length));
  } else {
    const std::string block(kMiB, fill);
    for (std::size_t left = length; left > 0;) {
      const std::size_t n = std::min(left, block.size());
      ASSERT_EQ(::write(fd, block.data(), n), static_cast<ssize_t>(n));
      left -= n;
    }
  }
  ASSERT_EQ(::write(fd, tail.data(), tail.size()), static_cast<ssize_t>(tail.size()));
  ::close(fd);
}

struct Shape {
  const char* name;
  std::string_view head;  // the answer file up to the long line
  char fill;
  std::string_view tail;  // its end
  bool stops;             // a value that is no whole number stops the run
  bool listed;            // question 2's answer list shows the line, then "short"
};

class HugeLine : public ::testing::TestWithParam<Shape> {};

// The peak is measured in a child of its own, which is stopped should it run away.
TEST_P(HugeLine, PeakMemoryIsAboutTwiceTheLine) {
  const Shape& shape = GetParam();
  constexpr std::size_t kLength = robustness::kSlowBuild ? 32 * kMiB : 256 * kMiB;
  testing_support::ScratchFolder folder;
  testing_support::ChildLimits limits;
  limits.time = std::chrono::seconds(300);
  limits.memory = 8 * kLength + 256 * kMiB;
  const testing_support::ChildOutcome outcome = testing_support::RunInChild(
      [&](std::string& report) {
        ProgramInFolder program(folder.path());
        WriteLongLine(program.data() / "a.ans", shape.head, kLength, shape.fill, shape.tail);
        program.answer("b.ans", "PC2\nN2\n[Q1R]\n1\n[Q2T]\nshort\n");
        if (!testing_support::ResetPeakMemory()) return testing_support::kChildCannot;
        const std::size_t before = testing_support::PeakMemory();
        const std::string box = program.tally();
        const std::size_t growth = testing_support::PeakMemory() - before;
        report = std::to_string(growth / kMiB);
        const bool stopped = !box.empty();
        const toolkit::ListBox& answers = *program.form().panel(2).answers;
        const bool listed = answers.count() == 2 && answers.item(0).size() == kLength && answers.item(1) == "short";
        return stopped == shape.stops && listed == shape.listed && (stopped || program.results().size() > kLength) ? 0
                                                                                                                   : 1;
      },
      limits);
  if (outcome.exitCode == testing_support::kChildCannot) GTEST_SKIP() << "the peak memory cannot be reset here";
  ASSERT_TRUE(outcome.finished()) << testing_support::Describe(outcome);
  const std::size_t growthMiB = std::stoull(outcome.report);
  std::cout << "[ memory   ] peak grew by " << growthMiB << " MiB for a line of " << kLength / kMiB << " MiB\n";
#if !defined(__SANITIZE_ADDRESS__)
  // (AddressSanitizer keeps freed memory aside for a while, so its peaks do not tell.)
  EXPECT_LE(growthMiB, (5 * kLength / 2 + 64 * kMiB) / kMiB);
#endif
}

INSTANTIATE_TEST_SUITE_P(Shapes, HugeLine,
                         ::testing::Values(Shape{"Name", "PC\n", 'n', "\n[Q1R]\n1\n", false, false},
                                           Shape{"Value", "PC\nN\n[Q1R]\n", '1', "\n", true, false},
                                           // The answer list and the respondent cell share the one copy.
                                           Shape{"FreeText", "PC\nN\n[Q1R]\n1\n[Q2T]\n", 't', "\n", false, true}),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

// A name line past what 32 bits count, from a sparse file: the row and the results file hold it whole.
TEST(HugeLines, OverFourGibibytes) {
  if (robustness::kSlowBuild) GTEST_SKIP() << "the optimised build runs this size";
  constexpr std::size_t kLength = (std::size_t{4} << 30) + 100;
  testing_support::ScratchFolder folder;  // on disk: the results file is as large as the line
  // The file as read and the name kept from it.
  if (testing_support::AvailableMemory() < 2 * kLength + (std::size_t{1} << 30))
    GTEST_SKIP() << "not enough free memory";
  if (fs::space(folder.path()).available < kLength + (std::size_t{1} << 30)) GTEST_SKIP() << "not enough free disk";
  ProgramInFolder program(folder.path());
  WriteLongLine(program.data() / "a.ans", "PC\n", kLength, 0, "\n[Q1R]\n1\n[Q2T]\nshort\n");

  ASSERT_EQ(program.tally(), "");
  EXPECT_EQ(program.cell(0, tally::kNameCell).size(), kLength);
  EXPECT_EQ(program.cell(0, tally::RespondentCell(2, 1)), "short");

  // The respondent line: "PC,", the name, then the line's other fields.
  const int fd = ::open(program.resultsPath().c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  std::string head(4096, '\0');
  head.resize(static_cast<std::size_t>(::pread(fd, head.data(), head.size(), 0)));
  const std::size_t line = head.find("\r\nPC,");
  ASSERT_NE(line, std::string::npos);
  const std::string_view rest = ",1,,,short,,,\r\n";
  const auto size = static_cast<std::size_t>(::lseek(fd, 0, SEEK_END));
  EXPECT_EQ(size, line + 5 + kLength + rest.size());
  std::string end(rest.size() + 1, 'x');
  ASSERT_EQ(::pread(fd, end.data(), end.size(), static_cast<off_t>(size - end.size())),
            static_cast<ssize_t>(end.size()));
  EXPECT_EQ(end, std::string(1, '\0') + std::string(rest));
  ::close(fd);
}

}  // namespace
