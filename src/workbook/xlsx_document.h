#pragma once
// A workbook being made with libxlsxwriter, and the sheets' cells as the workbook writes them: every text
// in the Japanese typeface, numbers as numbers, each column as wide as its widest text. Rows go out in
// order (the library's constant-memory mode keeps only the row being written), so a sheet of a hundred
// thousand respondents costs no more memory than one of ten.
#include <xlsxwriter.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "workbook/library_messages.h"

namespace workbook {

// Raises base::FileError for a library call that failed: for a failure of its scratch files, one that
// names the folder they are made in (TMPDIR, else /tmp), which the user can mend.
void Check(lxw_error error);

class XlsxDocument;

// One sheet's cells, row after row. Texts are UTF-8.
class Sheet {
 public:
  Sheet(XlsxDocument& document, lxw_worksheet* worksheet) : document_(document), worksheet_(worksheet) {}

  enum class Style { Plain, Bold, Title };
  // A text; `sized`: the column grows to show it (a title or a wording may run on over empty cells instead).
  void text(std::uint32_t row, std::uint16_t column, std::string_view utf8, Style style = Style::Plain,
            bool sized = true);
  void number(std::uint32_t row, std::uint16_t column, double value);
  // A share given in tenths of a percent, shown as a percentage with one decimal.
  void share(std::uint32_t row, std::uint16_t column, std::int64_t tenths);
  void time(std::uint32_t row, std::uint16_t column, std::chrono::system_clock::time_point at);
  // Sets each column's width from the texts written into it; once the sheet is written.
  void fitColumns();

  lxw_worksheet* worksheet() const { return worksheet_; }
  // The last row a sheet holds (0-based).
  static constexpr std::uint32_t kLastRow = LXW_ROW_MAX - 1;

 private:
  void widen(std::uint16_t column, std::size_t cells);
  XlsxDocument& document_;
  lxw_worksheet* worksheet_;
  std::vector<std::size_t> widths_;  // per column, in half-width cells
};

class XlsxDocument {
 public:
  XlsxDocument();
  ~XlsxDocument();
  XlsxDocument(const XlsxDocument&) = delete;
  XlsxDocument& operator=(const XlsxDocument&) = delete;

  // A new sheet, its name UTF-8.
  Sheet addSheet(const std::string& name);
  lxw_workbook* workbook() const { return workbook_; }
  // The typeface every cell and chart names, UTF-8.
  const base::Bytes& fontName() const { return fontName_; }
  // Assembles the file and returns its bytes; the document is of no further use.
  base::Bytes finish();

 private:
  friend class Sheet;
  LibraryMessagesKept quiet_;  // first made and last gone: the library's own lines never reach the user
  std::string folder_;         // where the scratch files are made
  int scratch_ = -1;           // the file the library writes, unnamed: nothing is left behind whatever happens
  lxw_workbook* workbook_ = nullptr;
  base::Bytes fontName_;
  lxw_format* plain_ = nullptr;
  lxw_format* bold_ = nullptr;
  lxw_format* title_ = nullptr;
  lxw_format* percent_ = nullptr;
  lxw_format* time_ = nullptr;
};

}  // namespace workbook
