#include "tally/respondent_rows.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace tally {

namespace {

// Blocks of this size hold the rows; a row too big for one gets a block of its own.
constexpr std::size_t kBlockSize = std::size_t{1} << 20;
// Room left after a row of its own block for the cells still to come.
constexpr std::size_t kRowSlack = kBlockSize / 16;

// Lengths are stored seven bits to a byte, the lowest first: one byte below 128, and any size at all.
std::size_t LengthSize(std::size_t length) {
  std::size_t size = 1;
  while (length >= 0x80) {
    length >>= 7;
    ++size;
  }
  return size;
}

char* PutLength(char* p, std::size_t length) {
  while (length >= 0x80) {
    *p++ = static_cast<char>((length & 0x7F) | 0x80);
    length >>= 7;
  }
  *p++ = static_cast<char>(length);
  return p;
}

const char* GetLength(const char* p, std::size_t& length) {
  length = 0;
  for (int shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(*p++);
    length |= static_cast<std::size_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return p;
  }
}

// The cells a row has below `cell`: the place of that cell's record in the row. Counted by halves rather
// than with std::popcount, which without a processor flag becomes a call into the compiler's library.
int CellsBelow(std::uint64_t cells, int cell) {
  std::uint64_t x = cells & ((std::uint64_t{1} << cell) - 1);
  x -= (x >> 1) & 0x5555555555555555u;
  x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
  return static_cast<int>((x * 0x0101010101010101u) >> 56);
}

void CheckCell(int cell) {
  if (cell < 0 || cell >= RespondentRows::kCells) throw std::out_of_range("respondent cell");
}

}  // namespace

void RespondentRows::clear(std::size_t expectedRows) {
  blocks_ = std::make_shared<Blocks>();
  rows_.clear();
  rows_.shrink_to_fit();
  rows_.reserve(expectedRows);
  free_ = blockEnd_ = lastRow_ = nullptr;
  lastCell_ = -1;
  decodedRow_ = SIZE_MAX;
}

void RespondentRows::addRow() {
  if (static_cast<std::size_t>(blockEnd_ - free_) < sizeof(CellSet)) {
    blocks_->emplace_back(new char[kBlockSize]);  // not cleared: only written bytes are ever read
    free_ = blocks_->back().get();
    blockEnd_ = free_ + kBlockSize;
  }
  lastRow_ = free_;
  std::memset(lastRow_, 0, sizeof(CellSet));
  free_ += sizeof(CellSet);
  rows_.push_back(lastRow_);
  lastCell_ = -1;
}

void RespondentRows::moveToNewBlock(std::size_t size) {
  const auto recordSize = static_cast<std::size_t>(free_ - lastRow_);
  const std::size_t needed = recordSize + size;
  const std::size_t blockSize = needed > kBlockSize / 2 ? needed + kRowSlack : kBlockSize;
  std::unique_ptr<char[]> block(new char[blockSize]);
  std::memcpy(block.get(), lastRow_, recordSize);
  // A block that held only this row is given back rather than left as a hole.
  if (lastRow_ == blocks_->back().get()) {
    blocks_->back() = std::move(block);
  } else {
    blocks_->push_back(std::move(block));
  }
  lastRow_ = blocks_->back().get();
  rows_.back() = lastRow_;
  free_ = lastRow_ + recordSize;
  blockEnd_ = lastRow_ + blockSize;
}

void RespondentRows::append(int cell, std::string_view text) {
  const std::size_t size = LengthSize(text.size()) + text.size();
  if (static_cast<std::size_t>(blockEnd_ - free_) < size) moveToNewBlock(size);
  free_ = PutLength(free_, text.size());
  if (!text.empty()) std::memcpy(free_, text.data(), text.size());
  free_ += text.size();
  CellSet cells;
  std::memcpy(&cells, lastRow_, sizeof cells);
  cells |= CellSet{1} << cell;
  std::memcpy(lastRow_, &cells, sizeof cells);
  lastCell_ = cell;
}

void RespondentRows::set(int cell, std::string_view text) {
  CheckCell(cell);
  if (rows_.empty()) throw std::logic_error("respondent cell set before any row");
  if (cell >= kStoredCells) return;
  if (decodedRow_ == rows_.size() - 1) decodedRow_ = SIZE_MAX;
  if (cell > lastCell_) {
    append(cell, text);
    return;
  }
  // A cell set again, or before a later one: the row is written anew in cell order (the walk never
  // does this; it sets each cell once, in order).
  std::vector<std::pair<int, Bytes>> cells;
  CellSet given;
  std::memcpy(&given, lastRow_, sizeof given);
  for (int c = 0; c < kStoredCells; ++c) {
    if (c == cell) {
      cells.emplace_back(c, Bytes(text));
    } else if ((given >> c & 1) != 0) {
      cells.emplace_back(c, Bytes(get(rows_.size() - 1, c)));
    }
  }
  decodedRow_ = SIZE_MAX;
  std::memset(lastRow_, 0, sizeof(CellSet));
  free_ = lastRow_ + sizeof(CellSet);
  lastCell_ = -1;
  for (const auto& [c, t] : cells) append(c, t);
}

void RespondentRows::decodeThrough(std::size_t row, int rank) const {
  if (row != decodedRow_) {
    const char* p = rows_[row];
    std::memcpy(&decodedCells_, p, sizeof decodedCells_);
    decodedEnd_ = p + sizeof decodedCells_;
    decodedCount_ = 0;
    decodedRow_ = row;
  }
  const char* p = decodedEnd_;
  for (; decodedCount_ <= rank; ++decodedCount_) {
    std::size_t length;
    p = GetLength(p, length);
    decoded_[static_cast<std::size_t>(decodedCount_)] = std::string_view(p, length);
    p += length;
  }
  decodedEnd_ = p;
}

std::string_view RespondentRows::get(std::size_t row, int cell) const {
  CheckCell(cell);
  if (row >= rows_.size() || cell >= kStoredCells) return {};
  CellSet cells;
  if (row == decodedRow_) {
    cells = decodedCells_;
  } else {
    std::memcpy(&cells, rows_[row], sizeof cells);
  }
  if ((cells >> cell & 1) == 0) return {};
  const int rank = CellsBelow(cells, cell);
  if (row != decodedRow_ || rank >= decodedCount_) decodeThrough(row, rank);
  return decoded_[static_cast<std::size_t>(rank)];
}

RespondentRows::RowCells RespondentRows::cellsOf(std::size_t row) const {
  if (row >= rows_.size()) return RowCells(nullptr, 0);
  CellSet cells;
  std::memcpy(&cells, rows_[row], sizeof cells);
  return RowCells(rows_[row] + sizeof cells, cells);
}

std::string_view RespondentRows::RowCells::get(int cell) {
  CheckCell(cell);
  while (left_ != 0) {
    const int lowest = std::countr_zero(left_);
    if (lowest > cell) break;
    left_ &= left_ - 1;
    std::size_t length;
    const char* text = GetLength(next_, length);
    next_ = text + length;
    if (lowest == cell) return std::string_view(text, length);
  }
  return {};
}

}  // namespace tally
