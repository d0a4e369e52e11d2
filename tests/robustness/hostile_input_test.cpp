// Answer files as another machine may leave them: binary garbage, lines of megabytes, values at and
// beyond the 32-bit limits, counts in the billions. Each run ends in the right result or the right error
// box.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "base/error_texts.h"
#include "base/errors.h"
#include "robustness/program_in_folder.h"
#include "support/scratch_folder.h"
#include "support/sjis.h"
#include "support/whole_numbers.h"
#include "window/app/tally_display.h"

namespace {

using robustness::Box;
using robustness::Count;
using robustness::ProgramInFolder;
using robustness::Summary;

constexpr std::string_view kPrevious = "previous results\r\n";

std::string NotAnInteger(std::string_view text) { return Box(base::Fill(base::texts::kNotInteger, {text})); }

// Random bytes from a fixed seed, leaving out the given ones.
std::string Garbage(std::size_t size, unsigned seed, std::string_view without = "") {
  std::mt19937 random(seed);
  std::string bytes;
  bytes.reserve(size);
  while (bytes.size() < size) {
    const char c = static_cast<char>(random() & 0xFF);
    if (without.find(c) == std::string_view::npos) bytes.push_back(c);
  }
  return bytes;
}

// Everything but the line ends and Ctrl-Z: the bytes of one line exactly as read.
constexpr std::string_view kLineBreakers("\n\r\x1A", 3);

class HostileInput : public ::testing::Test {
 protected:
  testing_support::ScratchFolder folder;
  ProgramInFolder program{folder.path()};

  void SetUp() override { program.writeResults(kPrevious); }
  std::size_t resultLines() const {
    const std::string results = program.results();
    return static_cast<std::size_t>(std::count(results.begin(), results.end(), '\n'));
  }
};

TEST_F(HostileInput, BinaryGarbageWithoutSectionsIsTalliedAsNoAnswers) {
  // No "[" anywhere, so no line opens a section: every file gives its first two lines and nothing else.
  for (unsigned i = 0; i < 40; ++i)
    program.answer(std::string("g").append(std::to_string(i)).append(".ans"), Garbage(64 * 1024, i, "["));
  ASSERT_EQ(program.tally(), "");
  EXPECT_EQ(program.form().LblSum->text(), Summary(40));
  EXPECT_EQ(resultLines(), 42u);
  for (int q = 1; q <= 10; ++q) {
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(program.form().panel(q).count[static_cast<std::size_t>(j - 1)]->text(), "");
  }
}

TEST_F(HostileInput, BinaryGarbageTextsAreKeptByteForByte) {
  const std::string computer = Garbage(3000, 1, kLineBreakers);
  const std::string answer = Garbage(3000, 2, kLineBreakers) + "\x81";  // ends in half a double-byte character
  program.answer("a.ans", computer + "\n\n[Q1R]\n1\n[Q2T]\n" + answer + "\n");
  ASSERT_EQ(program.tally(), "");
  EXPECT_EQ(program.cell(0, 0), computer);
  EXPECT_EQ(program.form().panel(2).answers->items(), std::vector<std::string>{answer});
  EXPECT_EQ(resultLines(), 3u);
}

TEST_F(HostileInput, BinaryGarbageAsAValueStopsTheRunWithItsText) {
  const std::string value = Garbage(3000, 3, kLineBreakers);
  program.answer("a.ans", "PC\nN\n[Q1R]\n1\n" + value + "\n");
  EXPECT_EQ(program.tally(), NotAnInteger(value));
  EXPECT_EQ(program.cell(0, 6), value);
  EXPECT_EQ(program.results(), kPrevious);
  EXPECT_TRUE(program.strays().empty());
}

TEST_F(HostileInput, LinesOfTenMegabytes) {
  constexpr std::size_t kLength = robustness::kSlowBuild ? 2 << 20 : 10 << 20;
  const std::string line(kLength, 'x');
  program.answer("a.ans", line + "\nN\n[Q" + line + "R]\n1\n[Q2T]\n" + line + "\n");
  ASSERT_EQ(program.tally(), "");
  EXPECT_EQ(program.cell(0, 0), line);
  EXPECT_EQ(program.shownCount(1, 1), Count(1));  // the section line's tag found at its end
  EXPECT_EQ(program.form().panel(2).answers->items(), std::vector<std::string>{line});
  EXPECT_EQ(resultLines(), 3u);
  EXPECT_GT(program.results().size(), 2 * line.size());

  const std::string digits(kLength, '1');
  program.answer("a.ans", "PC\nN\n[Q1R]\n" + digits + "\n");
  program.writeResults(kPrevious);
  // The box quotes the value's first and last characters only.
  constexpr std::size_t kHalf = base::ConvertError::kMaxQuotedChars / 2;
  EXPECT_EQ(program.tally(),
            NotAnInteger(std::string(kHalf, '1') + testing_support::Sjis("…") + std::string(kHalf, '1')));
  EXPECT_EQ(program.results(), kPrevious);
}

TEST_F(HostileInput, ValuesAtAndBeyondTheThirtyTwoBitLimits) {
  // Each text of the conversion's table as the one value of an answer file: a whole number is counted
  // (shown when it is at least 1), any other text stops the run with its message.
  for (const testing_support::WholeNumberCase& c : testing_support::WholeNumberCases()) {
    SCOPED_TRACE(c.text);
    program.answer("a.ans", std::string("PC\nN\n[Q1R]\n") + c.text + "\n");
    if (!c.ok) {
      EXPECT_EQ(program.tally(), NotAnInteger(c.text));
    } else {
      EXPECT_EQ(program.tally(), "");
      EXPECT_EQ(program.shownCount(1, 1), c.value >= 1 ? Count(c.value) : "");
    }
  }
}

TEST_F(HostileInput, TotalsBeyondThirtyTwoBitsNeitherWrapNorBuildHugeBars) {
  program.answer("a.ans", "PC\nN\n[Q1R]\n2147483647\n-2147483648\n2000000000\n");
  program.answer("b.ans", "PC\nN\n[Q1R]\n2147483647\n-2147483648\n");
  ASSERT_EQ(program.tally(), "");
  EXPECT_EQ(program.shownCount(1, 1), Count(4294967294LL));
  EXPECT_EQ(program.shownCount(1, 2), "");
  EXPECT_EQ(program.shownCount(1, 3), Count(2000000000));
  EXPECT_EQ(program.bar(1, 3).text(), std::string(window::kMaxBarCells, ' '));
  EXPECT_EQ(program.bar(1, 1).text(), std::string(window::kMaxBarCells, ' '));

  // The enlarged view of question 1 shows the same.
  program.form().Button3->click();
  ASSERT_TRUE(program.dialogs().errors.empty());
  EXPECT_EQ(program.form().enlargedPanel().count[2]->text(), Count(2000000000));
  EXPECT_EQ(program.form().enlargedPanel().bar[2]->text(), std::string(window::kMaxBarCells, ' '));
}

}  // namespace
