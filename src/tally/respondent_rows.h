#pragma once
// The respondent table: what each answer file of the last tally run gave, cell by cell, as the results
// file lists it.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "survey/survey.h"

namespace tally {

using platform::Bytes;

inline constexpr int kComputerNameCell = 0;
inline constexpr int kNameCell = 1;

// The cell of the value of choice `choice` (1 to 5) of question `question` (1 to 10): 5 * question +
// choice - 1. A free-text answer takes the cell of choice 1.
constexpr int RespondentCell(int question, int choice) { return survey::kChoices * question + choice - 1; }

// Rows of answer cells, one per answer file of the last run: the computer name, the name, and per question
// the values of its section at RespondentCell. A row keeps its short cells in one buffer so that 100,000
// respondents stay small; a long text (a line may be of any size) is kept apart, whole.
class RespondentRows {
 public:
  static constexpr int kCells = 100;
  // Texts of this size or more are kept apart from the row's buffer, so that the buffer's offsets stay
  // small however long a line is.
  static constexpr std::size_t kLongText = 4096;

  std::size_t rowCount() const { return rows_.size(); }
  // Makes room for at least `rows` rows; new rows are empty.
  void ensureRows(std::size_t rows);
  void clearRow(std::size_t row);
  void set(std::size_t row, int cell, std::string_view text);
  std::string_view get(std::size_t row, int cell) const;

 private:
  static constexpr int kStoredCells = RespondentCell(survey::kQuestions, survey::kChoices) + 1;  // the rest stay empty
  static constexpr std::uint32_t kApart = UINT32_MAX;  // a length that marks a cell kept apart
  // Where a cell's text is: `length` bytes at `offset` of the buffer, or, when `length` is kApart, the
  // text `offset` of the long ones.
  struct Place {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
  };
  struct Row {
    Bytes buffer;
    std::array<Place, kStoredCells> place{};
    std::vector<Bytes> apart;
  };
  std::vector<Row> rows_;
};

}  // namespace tally
