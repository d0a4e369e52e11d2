#pragma once
// The program's working state: the survey's questions, the respondents of the last tally run, the start
// folder and the question the enlarged view shows. One instance lives from start-up to exit (main owns
// it); tests make their own.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace app {

using platform::Bytes;

// "R" one choice, "C" several choices, "T" free text, empty: no question.
using QuestionKind = Bytes;

struct QuestionRow {
  QuestionKind kind;
  Bytes text;
  std::array<Bytes, 5> choices;  // choices[0] is choice 1
};

// Rows of answer cells, one per answer file of the last run. Cell 0 the computer name, cell 1 the name,
// cell 5*q + j - 1 the j-th value of question q's section (a free-text answer in cell 5*q). A row keeps
// its cells in one buffer so that 100,000 respondents stay small.
class RespondentRows {
 public:
  static constexpr int kCells = 100;

  std::size_t rowCount() const { return rows_.size(); }
  // Makes room for at least `rows` rows; new rows are empty.
  void ensureRows(std::size_t rows);
  void clearRow(std::size_t row);
  void set(std::size_t row, int cell, std::string_view text);
  std::string_view get(std::size_t row, int cell) const;

 private:
  static constexpr int kStoredCells = 55;  // cells 55 to 99 are never written
  struct Row {
    Bytes buffer;
    std::array<std::uint32_t, kStoredCells> offset{};
    std::array<std::uint32_t, kStoredCells> length{};
  };
  std::vector<Row> rows_;
};

struct AppState {
  // Rows 1 to 12 (index 0 unused); rows 11 and 12 are never filled.
  std::array<QuestionRow, 13> QuestionTable;
  RespondentRows RespondentTable;
  Bytes StartDir;
  std::int32_t CurrentQuestion = 0;
};

}  // namespace app
