#include "tally/respondent_rows.h"

#include <stdexcept>

namespace tally {

void RespondentRows::ensureRows(std::size_t rows) {
  if (rows_.size() < rows) rows_.resize(rows);
}

void RespondentRows::clearRow(std::size_t row) {
  Row& r = rows_.at(row);
  r.buffer.clear();
  r.place.fill({});
  r.apart.clear();
}

void RespondentRows::set(std::size_t row, int cell, std::string_view text) {
  if (cell < 0 || cell >= kCells) throw std::out_of_range("respondent cell");
  if (cell >= kStoredCells) return;
  Row& r = rows_.at(row);
  Place& place = r.place[static_cast<std::size_t>(cell)];
  if (place.length == kApart) {
    r.apart[place.offset].assign(text);  // a long text's place stays its own
  } else if (text.size() <= place.length) {
    // Overwriting a cell in place when the new text fits keeps a row from growing on repeated writes.
    r.buffer.replace(place.offset, text.size(), text);
    place.length = static_cast<std::uint32_t>(text.size());
  } else if (text.size() < kLongText && r.buffer.size() + text.size() < kApart) {
    place.offset = static_cast<std::uint32_t>(r.buffer.size());
    place.length = static_cast<std::uint32_t>(text.size());
    r.buffer.append(text);
  } else {
    place.offset = static_cast<std::uint32_t>(r.apart.size());
    place.length = kApart;
    r.apart.emplace_back(text);
  }
}

std::string_view RespondentRows::get(std::size_t row, int cell) const {
  if (cell < 0 || cell >= kCells) throw std::out_of_range("respondent cell");
  if (row >= rows_.size() || cell >= kStoredCells) return {};
  const Row& r = rows_[row];
  const Place& place = r.place[static_cast<std::size_t>(cell)];
  if (place.length == kApart) return r.apart[place.offset];
  return std::string_view(r.buffer).substr(place.offset, place.length);
}

}  // namespace tally
