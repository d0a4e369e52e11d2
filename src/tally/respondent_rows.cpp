#include "tally/respondent_rows.h"

#include <stdexcept>

namespace tally {

void RespondentRows::ensureRows(std::size_t rows) {
  if (rows_.size() < rows) rows_.resize(rows);
}

void RespondentRows::clearRow(std::size_t row) {
  Row& r = rows_.at(row);
  r.buffer.clear();
  r.offset.fill(0);
  r.length.fill(0);
}

void RespondentRows::set(std::size_t row, int cell, std::string_view text) {
  if (cell < 0 || cell >= kCells) throw std::out_of_range("respondent cell");
  if (cell >= kStoredCells) return;
  Row& r = rows_.at(row);
  const auto index = static_cast<std::size_t>(cell);
  // Overwriting a cell in place when the new text fits keeps a row from growing on repeated writes.
  if (text.size() <= r.length[index]) {
    r.buffer.replace(r.offset[index], text.size(), text);
  } else {
    r.offset[index] = static_cast<std::uint32_t>(r.buffer.size());
    r.buffer.append(text);
  }
  r.length[index] = static_cast<std::uint32_t>(text.size());
}

std::string_view RespondentRows::get(std::size_t row, int cell) const {
  if (cell < 0 || cell >= kCells) throw std::out_of_range("respondent cell");
  if (row >= rows_.size() || cell >= kStoredCells) return {};
  const Row& r = rows_[row];
  const auto index = static_cast<std::size_t>(cell);
  return std::string_view(r.buffer).substr(r.offset[index], r.length[index]);
}

}  // namespace tally
