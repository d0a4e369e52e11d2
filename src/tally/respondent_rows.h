#pragma once
// The respondent table: what each answer file of the last tally run gave, cell by cell, as the results
// file lists it.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/text_list.h"
#include "survey/survey.h"

namespace tally {

using base::Bytes;

inline constexpr int kComputerNameCell = 0;
inline constexpr int kNameCell = 1;

// The cell of the value of choice `choice` (1 to 5) of question `question` (1 to 10): 5 * question +
// choice - 1. A free-text answer takes the cell of choice 1.
constexpr int RespondentCell(int question, int choice) { return survey::kChoices * question + choice - 1; }

// Rows of answer cells, one per answer file of the last run: the computer name, the name, and per question
// the values of its section at RespondentCell. Rows are filled one after another, each while it is the
// last. A row is packed into blocks shared by all rows: which cells it has, then each cell's length and
// text. A cell a file does not give costs nothing, so a million respondents cost little more than the
// texts they gave, and a text of any size is kept whole.
class RespondentRows {
 public:
  static constexpr int kCells = 100;

  RespondentRows() = default;
  RespondentRows(const RespondentRows&) = delete;
  RespondentRows& operator=(const RespondentRows&) = delete;

  std::size_t rowCount() const { return rows_.size(); }
  // No rows, and their memory given back: the start of a run. `expectedRows` makes room for as many.
  void clear(std::size_t expectedRows = 0);
  // Adds an empty row after the last one; the rows before it keep their cells from now on.
  void addRow();
  // Sets a cell of the last row.
  void set(int cell, std::string_view text);
  // A cell of any row: empty where the row did not give it, or beyond the rows. Valid until the next
  // change of the table.
  std::string_view get(std::size_t row, int cell) const;
  // One row's cells read in ascending order, each at most once, as the results file lists them: each
  // cell's record is passed over once, with no look-up of its place.
  class RowCells {
   public:
    // Cell `cell`, after those asked before; empty where the row did not give it.
    std::string_view get(int cell);

   private:
    friend class RespondentRows;
    RowCells(const char* record, std::uint64_t cells) : next_(record), left_(cells) {}
    const char* next_;    // the record of the lowest cell in left_
    std::uint64_t left_;  // the row's cells not yet passed
  };
  // Empty beyond the rows; valid until the next change of the table.
  RowCells cellsOf(std::size_t row) const;
  // What keeps the rows' texts: a list that holds it may keep a cell's text without a copy of its own,
  // beyond the table's next clear(). Only the last row changes before then.
  base::TextList::Holder holder() const { return blocks_; }

 private:
  static constexpr int kStoredCells = RespondentCell(survey::kQuestions, survey::kChoices) + 1;  // the rest stay empty
  using CellSet = std::uint64_t;  // bit c: the row has cell c
  static_assert(kStoredCells <= 64);

  // Room for `size` more bytes of the last row's record, which the current block has not: the record
  // moves to a new block.
  void moveToNewBlock(std::size_t size);
  void append(int cell, std::string_view text);
  // The row's cells, as far as the one of rank `rank` among those it has.
  void decodeThrough(std::size_t row, int rank) const;

  using Blocks = std::vector<std::unique_ptr<char[]>>;

  // A run's blocks are new ones, so that a list can hold on to the last run's.
  std::shared_ptr<Blocks> blocks_ = std::make_shared<Blocks>();
  char* free_ = nullptr;  // the first unused byte of the last block
  char* blockEnd_ = nullptr;
  char* lastRow_ = nullptr;        // the last row's record, at the end of the last block
  std::vector<const char*> rows_;  // where each row's record starts; blocks never move
  int lastCell_ = -1;              // the highest cell the last row has

  // The cells of the row read last, decoded only as far as a reader asked: reading a row cell after cell
  // decodes it once, and one cell of every row (a question's answers) costs only the cells before it.
  // decoded_[k] is the k-th cell the row has.
  mutable std::size_t decodedRow_ = SIZE_MAX;
  mutable CellSet decodedCells_ = 0;
  mutable const char* decodedEnd_ = nullptr;  // where the next cell's record starts
  mutable int decodedCount_ = 0;
  mutable std::array<std::string_view, kStoredCells> decoded_{};
};

}  // namespace tally
