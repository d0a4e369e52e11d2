#include "tally/respondent_rows.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/memory.h"

namespace {

using tally::RespondentRows;

const std::string kLong(RespondentRows::kLongText, 'L');
const std::string kLonger(3 * RespondentRows::kLongText, 'M');

struct Writes {
  const char* name;
  std::vector<std::string> texts;  // written one after another into the same cell
};

class CellWrites : public ::testing::TestWithParam<Writes> {};

// Whatever was written before, a cell reads back the last text, and its neighbours keep theirs.
TEST_P(CellWrites, CellHoldsTheLastText) {
  RespondentRows rows;
  rows.ensureRows(2);
  rows.set(1, 0, "before");
  for (const std::string& text : GetParam().texts) {
    rows.set(1, 5, text);
    EXPECT_EQ(rows.get(1, 5), text);
  }
  rows.set(1, 6, "after");
  EXPECT_EQ(rows.get(1, 5), GetParam().texts.back());
  EXPECT_EQ(rows.get(1, 0), "before");
  EXPECT_EQ(rows.get(1, 6), "after");
  EXPECT_EQ(rows.get(0, 5), "");

  rows.clearRow(1);
  EXPECT_EQ(rows.get(1, 5), "");
  EXPECT_EQ(rows.get(1, 0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, CellWrites,
    ::testing::Values(Writes{"Short", {"1"}}, Writes{"Empty", {""}}, Writes{"Long", {kLong}},
                      Writes{"ShortThenLonger", {"1", "-12345"}}, Writes{"LongerThenShort", {"-12345", "1"}},
                      Writes{"ShortThenLong", {"1", kLong}}, Writes{"LongThenShort", {kLonger, "1", ""}},
                      Writes{"LongThenLonger", {kLong, kLonger}}),
    [](const ::testing::TestParamInfo<Writes>& info) { return std::string(info.param.name); });

// A text longer than 32 bits can count is kept whole, not cut to its length's low bits.
TEST(RespondentRows, TextOverFourGibibytes) {
  constexpr std::size_t kLength = (std::size_t{4} << 30) + 100;
  // The text and its copy in the row.
  if (testing_support::AvailableMemory() < 2 * kLength + (std::size_t{1} << 30)) GTEST_SKIP() << "not enough free memory";
  // A private mapping reads as zero bytes; only its tail is written.
  void* mapping = ::mmap(nullptr, kLength, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  ASSERT_NE(mapping, MAP_FAILED);
  char* text = static_cast<char*>(mapping);
  std::memcpy(text + kLength - 4, "tail", 4);

  RespondentRows rows;
  rows.ensureRows(1);
  rows.set(0, 0, "PC");
  rows.set(0, 1, std::string_view(text, kLength));
  rows.set(0, 5, "1");
  const std::string_view stored = rows.get(0, 1);
  EXPECT_EQ(stored.size(), kLength);
  EXPECT_EQ(stored.substr(0, 4), std::string_view("\0\0\0\0", 4));
  EXPECT_EQ(stored.substr(kLength - 4), "tail");
  EXPECT_EQ(rows.get(0, 0), "PC");
  EXPECT_EQ(rows.get(0, 5), "1");
  ::munmap(mapping, kLength);
}

}  // namespace
