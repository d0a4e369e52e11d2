#include "tally/respondent_rows.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/memory.h"

namespace {

using tally::RespondentRows;

const std::string kLong(4096, 'L');
const std::string kLonger(std::size_t{3} << 20, 'M');  // larger than a block

struct Writes {
  const char* name;
  std::vector<std::string> texts;  // written one after another into the same cell
};

class CellWrites : public ::testing::TestWithParam<Writes> {};

// Whatever was written before, a cell reads back the last text, and its neighbours keep theirs.
TEST_P(CellWrites, CellHoldsTheLastText) {
  RespondentRows rows;
  rows.addRow();
  rows.addRow();
  rows.set(0, "before");
  for (const std::string& text : GetParam().texts) {
    rows.set(5, text);
    EXPECT_EQ(rows.get(1, 5), text);
  }
  rows.set(6, "after");
  EXPECT_EQ(rows.get(1, 5), GetParam().texts.back());
  EXPECT_EQ(rows.get(1, 0), "before");
  EXPECT_EQ(rows.get(1, 6), "after");
  EXPECT_EQ(rows.get(0, 5), "");

  rows.clear();
  EXPECT_EQ(rows.get(1, 5), "");
  EXPECT_EQ(rows.get(1, 0), "");
}

INSTANTIATE_TEST_SUITE_P(Sizes, CellWrites,
                         ::testing::Values(Writes{"Short", {"1"}}, Writes{"Empty", {""}}, Writes{"Long", {kLong}},
                                           Writes{"ShortThenLonger", {"1", "-12345"}},
                                           Writes{"LongerThenShort", {"-12345", "1"}},
                                           Writes{"ShortThenLong", {"1", kLong}},
                                           Writes{"LongThenShort", {kLonger, "1", ""}},
                                           Writes{"LongThenLonger", {kLong, kLonger}}),
                         [](const ::testing::TestParamInfo<Writes>& info) { return std::string(info.param.name); });

// A text longer than 32 bits can count is kept whole, not cut to its length's low bits.
TEST(RespondentRows, TextOverFourGibibytes) {
  constexpr std::size_t kLength = (std::size_t{4} << 30) + 100;
  // The text and its copy in the row.
  if (testing_support::AvailableMemory() < 2 * kLength + (std::size_t{1} << 30))
    GTEST_SKIP() << "not enough free memory";
  // A private mapping reads as zero bytes; only its tail is written.
  void* mapping = ::mmap(nullptr, kLength, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  ASSERT_NE(mapping, MAP_FAILED);
  char* text = static_cast<char*>(mapping);
  std::memcpy(text + kLength - 4, "tail", 4);

  RespondentRows rows;
  rows.addRow();
  rows.set(0, "PC");
  rows.set(1, std::string_view(text, kLength));
  rows.set(5, "1");
  const std::string_view stored = rows.get(0, 1);
  EXPECT_EQ(stored.size(), kLength);
  EXPECT_EQ(stored.substr(0, 4), std::string_view("\0\0\0\0", 4));
  EXPECT_EQ(stored.substr(kLength - 4), "tail");
  EXPECT_EQ(rows.get(0, 0), "PC");
  EXPECT_EQ(rows.get(0, 5), "1");
  ::munmap(mapping, kLength);
}

// The text row `row` gives cell `cell` in the tables below: rows differ in length and in which cells they
// have, so that rows fall across the blocks' ends.
std::string TextOf(std::size_t row, int cell) {
  if ((row + static_cast<std::size_t>(cell)) % 3 == 0) return {};
  return std::string((row * 7 + static_cast<std::size_t>(cell)) % 200, static_cast<char>('a' + cell % 26)) +
         std::to_string(row);
}

// Rows 0 to count - 1, each with the cells TextOf gives it, set in cell order as the walk sets them.
void FillRows(RespondentRows& rows, std::size_t count) {
  for (std::size_t r = 0; r < count; ++r) {
    rows.addRow();
    for (int c = 0; c < 55; ++c) {
      if (std::string text = TextOf(r, c); !text.empty()) rows.set(c, text);
    }
  }
}

TEST(RespondentRows, CellsOfManyRowsReadBackAsSet) {
  RespondentRows rows;
  constexpr std::size_t kRows = 30000;  // some megabytes: several blocks
  FillRows(rows, kRows);
  ASSERT_EQ(rows.rowCount(), kRows);
  for (std::size_t r : {std::size_t{0}, std::size_t{1}, std::size_t{4095}, kRows / 2, kRows - 1, std::size_t{17}}) {
    for (int c = 0; c < 55; ++c) ASSERT_EQ(rows.get(r, c), TextOf(r, c)) << "row " << r << " cell " << c;
  }
}

// A row is decoded only as far as a read needs: reads that go back within a row, or jump between rows and
// back, must find the same cells as reads in order.
TEST(RespondentRows, CellsReadInAnyOrderAcrossRows) {
  RespondentRows rows;
  constexpr std::size_t kRows = 40;
  FillRows(rows, kRows);
  for (int c = 54; c >= 0; --c) ASSERT_EQ(rows.get(3, c), TextOf(3, c)) << "backwards, cell " << c;
  for (int c = 0; c < 55; ++c) {
    for (std::size_t r = 0; r < kRows; r += 7) ASSERT_EQ(rows.get(r, c), TextOf(r, c)) << "row " << r << " cell " << c;
  }
  EXPECT_EQ(rows.get(5, 40), TextOf(5, 40));
  EXPECT_EQ(rows.get(5, 2), TextOf(5, 2));
  EXPECT_EQ(rows.get(kRows - 1, 40), TextOf(kRows - 1, 40));
  rows.set(2, "changed");  // the last row, read before, is read anew
  EXPECT_EQ(rows.get(kRows - 1, 2), "changed");
  EXPECT_EQ(rows.get(kRows - 1, 40), TextOf(kRows - 1, 40));
}

// A row read cell by cell in ascending order, some cells passed over, gives what get() gives.
TEST(RespondentRows, RowCellsReadInOrderGiveTheSameCells) {
  RespondentRows rows;
  constexpr std::size_t kRows = 20;
  FillRows(rows, kRows);
  for (std::size_t r = 0; r < kRows; ++r) {
    for (int step : {1, 2, 5}) {
      RespondentRows::RowCells cells = rows.cellsOf(r);
      for (int c = 0; c < 55; c += step) ASSERT_EQ(cells.get(c), rows.get(r, c)) << "row " << r << " cell " << c;
    }
  }
  EXPECT_EQ(rows.cellsOf(kRows).get(0), "");
  EXPECT_EQ(rows.cellsOf(0).get(60), "");
}

TEST(RespondentRows, CellsNotGivenOrBeyondTheTableAreEmpty) {
  RespondentRows rows;
  EXPECT_EQ(rows.get(0, 0), "");
  rows.addRow();
  rows.set(7, "x");
  rows.set(60, "not kept");  // the cells past the last choice of question 10 stay empty
  EXPECT_EQ(rows.get(0, 6), "");
  EXPECT_EQ(rows.get(0, 7), "x");
  EXPECT_EQ(rows.get(0, 60), "");
  EXPECT_EQ(rows.get(1, 7), "");
  EXPECT_THROW(rows.get(0, 100), std::out_of_range);
  EXPECT_THROW(rows.set(-1, "x"), std::out_of_range);
}

TEST(RespondentRows, ACellSetAgainOrOutOfOrderKeepsTheOthers) {
  RespondentRows rows;
  rows.addRow();
  rows.set(0, "PC");
  rows.set(5, "1");
  rows.set(9, "tail");
  rows.set(5, "a longer text than before");
  rows.set(1, "name");
  rows.set(9, "");
  EXPECT_EQ(rows.get(0, 0), "PC");
  EXPECT_EQ(rows.get(0, 1), "name");
  EXPECT_EQ(rows.get(0, 5), "a longer text than before");
  EXPECT_EQ(rows.get(0, 9), "");
  rows.set(10, "after");
  EXPECT_EQ(rows.get(0, 10), "after");
}

TEST(RespondentRows, TextsLargerThanABlockStayWholeAmongSmallOnes) {
  RespondentRows rows;
  const std::string large(3 << 20, 'L');
  const std::string medium(600 << 10, 'M');  // more than half a block: a block of the row's own
  rows.addRow();
  rows.set(0, "before");
  rows.addRow();
  rows.set(0, "PC");
  rows.set(5, large);
  rows.set(6, "1");
  rows.set(7, medium);
  rows.set(8, "0");
  rows.addRow();
  rows.set(1, "after");
  EXPECT_EQ(rows.get(0, 0), "before");
  EXPECT_EQ(rows.get(1, 0), "PC");
  EXPECT_EQ(rows.get(1, 5), large);
  EXPECT_EQ(rows.get(1, 6), "1");
  EXPECT_EQ(rows.get(1, 7), medium);
  EXPECT_EQ(rows.get(1, 8), "0");
  EXPECT_EQ(rows.get(2, 1), "after");
}

TEST(RespondentRows, ClearStartsAnEmptyTable) {
  RespondentRows rows;
  rows.addRow();
  rows.set(0, "old");
  rows.clear(10);
  EXPECT_EQ(rows.rowCount(), 0u);
  EXPECT_EQ(rows.get(0, 0), "");
  EXPECT_THROW(rows.set(0, "x"), std::logic_error);
  rows.addRow();
  rows.set(1, "new");
  EXPECT_EQ(rows.get(0, 0), "");
  EXPECT_EQ(rows.get(0, 1), "new");
}

// A list given the table's holder keeps its cells' texts, without copies, through the next run's clear().
TEST(RespondentRows, ListHoldsItsCellsBeyondClear) {
  RespondentRows rows;
  rows.addRow();
  rows.set(5, kLonger);
  rows.addRow();
  rows.set(5, "short");
  base::TextList list;
  for (std::size_t row = 0; row < 2; ++row) list.push_back(rows.get(row, 5), rows.holder());
  EXPECT_EQ(list[0].data(), rows.get(0, 5).data());
  rows.clear();
  rows.addRow();
  rows.set(5, "next run");
  EXPECT_EQ(list.toVector(), (std::vector<std::string>{kLonger, "short"}));
}

}  // namespace
