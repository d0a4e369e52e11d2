/*
 * Makes an .xlsx with libxlsxwriter in an unnamed scratch file and hands it back as bytes. The
 * document opens the scratch file, gives the library a path to it and prepares the shared cell
 * formats; each Sheet writes through those formats and remembers how wide its columns must be.
 * Library errors pass through Check, which sorts scratch file trouble from the rest. Cells come
 * first, then fitColumns() for each sheet, and finish() last, since it frees the workbook the
 * sheets point into.
 */
#include "workbook/xlsx_document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>

#include "base/cp932.h"
#include "base/errors.h"
#include "workbook/text_width.h"
#include "workbook/workbook_texts.h"
#include "workbook/xml_text.h"

namespace workbook {

namespace {

// The widest a column is made, in half-width cells: a long answer runs on in its cell.
constexpr std::size_t kWidestColumn = 80;

std::string ScratchFolder() {
  // A TMPDIR that is set but empty counts as not set.
  const char* folder = std::getenv("TMPDIR");
  return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

// A failure to make, write or read the scratch files. Not enough memory or too many open files are the
// program's, not the folder's.
[[noreturn]] void ThrowScratchError(int err) {
  if (err == ENOMEM || err == EMFILE || err == ENFILE) base::ThrowErrno(err);
  throw base::FileError::InTemporaryFolder(err, base::DiskName(ScratchFolder()));
}

lxw_format* NewFormat(lxw_workbook* workbook, const base::Bytes& font) {
  lxw_format* format = workbook_add_format(workbook);
  if (format == nullptr) base::ThrowErrno(ENOMEM);
  format_set_font_name(format, font.c_str());
  format_set_font_size(format, 11);
  return format;
}

}  // namespace

void Check(lxw_error error) {
  // Taken before anything else can change errno; EIO stands in when the library failed without
  // setting it.
  const int err = errno != 0 ? errno : EIO;
  switch (error) {
    case LXW_NO_ERROR:
      return;
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
      base::ThrowErrno(ENOMEM);
    case LXW_ERROR_CREATING_XLSX_FILE:  // the file it writes is the scratch file
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_PARAMETER_ERROR:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
      ThrowScratchError(err);
    default:
      base::ThrowErrno(err);
  }
}

void Sheet::text(std::uint32_t row, std::uint16_t column, std::string_view utf8, Style style, bool sized) {
  // The result holds no NUL, as CellXmlText replaces it, so passing c_str() below loses nothing of
  // the text.
  const std::string cell = CellXmlText(utf8);
  lxw_format* format = style == Style::Title  ? document_.title_
                       : style == Style::Bold ? document_.bold_
                                              : document_.plain_;
  Check(worksheet_write_string(worksheet_, row, column, cell.c_str(), format));
  if (sized) widen(column, TextCells(cell));
}

void Sheet::number(std::uint32_t row, std::uint16_t column, double value) {
  Check(worksheet_write_number(worksheet_, row, column, value, document_.plain_));
  // A fixed allowance of eight cells, whatever the number's length.
  widen(column, 8);
}

void Sheet::share(std::uint32_t row, std::uint16_t column, std::int64_t tenths) {
  // A percent format multiplies by 100 for display, so 333 tenths are stored as 0.333 and shown as
  // 33.3%.
  Check(worksheet_write_number(worksheet_, row, column, static_cast<double>(tenths) / 1000.0, document_.percent_));
  widen(column, 8);
}

void Sheet::time(std::uint32_t row, std::uint16_t column, std::chrono::system_clock::time_point at) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  localtime_r(&seconds, &local);
  // std::tm counts years from 1900 and months from 0, while the library takes calendar values.
  lxw_datetime value = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                        local.tm_hour,        local.tm_min,     static_cast<double>(local.tm_sec)};
  Check(worksheet_write_datetime(worksheet_, row, column, &value, document_.time_));
  widen(column, 18);
}

void Sheet::widen(std::uint16_t column, std::size_t cells) {
  // Columns may be written in any order: a first write to column 3 makes four entries, and the
  // untouched ones stay 0.
  if (widths_.size() <= column) widths_.resize(column + 1, 0);
  widths_[column] = std::max(widths_[column], std::min(cells, kWidestColumn));
}

void Sheet::fitColumns() {
  for (std::size_t column = 0; column < widths_.size(); ++column) {
    // A column nothing was measured for keeps the library's default width.
    if (widths_[column] == 0) continue;
    // A little more than the text, as Excel's own fit leaves; a Japanese face's glyphs run a little wide.
    const double width = static_cast<double>(widths_[column]) * 1.15 + 2;
    // Ten cells give 10 * 1.15 + 2 = 13.5; the cap of 80 gives 94.
    Check(worksheet_set_column(worksheet_, static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column), width,
                               nullptr));
  }
}

XlsxDocument::XlsxDocument() : folder_(ScratchFolder()), fontName_(base::Utf8FromCp932(texts::kWorkbookFontName)) {
  // O_TMPFILE creates a file without a directory entry, so the system reclaims it once the last
  // descriptor closes, even after a crash.
  scratch_ = ::open(folder_.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (scratch_ < 0) ThrowScratchError(errno);
  // The library opens its output by path; this one leads to the unnamed file for as long as
  // scratch_ stays open.
  const std::string path = "/proc/self/fd/" + std::to_string(scratch_);
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  options.tmpdir = folder_.data();  // the library's own scratch files too, where the user wants them
  workbook_ = workbook_new_opt(path.c_str(), &options);
  if (workbook_ == nullptr) {
    ::close(scratch_);
    // A constructor that throws gets no destructor call, hence the close just before.
    base::ThrowErrno(ENOMEM);
  }
  plain_ = NewFormat(workbook_, fontName_);
  bold_ = NewFormat(workbook_, fontName_);
  format_set_bold(bold_);
  title_ = NewFormat(workbook_, fontName_);
  format_set_bold(title_);
  format_set_font_size(title_, 14);
  percent_ = NewFormat(workbook_, fontName_);
  format_set_num_format(percent_, "0.0%");
  time_ = NewFormat(workbook_, fontName_);
  format_set_num_format(time_, "yyyy/mm/dd hh:mm");
  format_set_align(time_, LXW_ALIGN_LEFT);
}

XlsxDocument::~XlsxDocument() {
  // A document given up before finish() is freed without writing anything.
  if (workbook_ != nullptr) lxw_workbook_free(workbook_);
  if (scratch_ >= 0) ::close(scratch_);
}

Sheet XlsxDocument::addSheet(const std::string& name) {
  // Cleared so that a value found after the call comes from the call and not from something
  // earlier.
  errno = 0;
  // Each sheet's rows go into a scratch file of its own.
  lxw_worksheet* worksheet = workbook_add_worksheet(workbook_, name.c_str());
  if (worksheet == nullptr) ThrowScratchError(errno != 0 ? errno : ENOMEM);
  // The sheet keeps a reference to this document, which must therefore outlive it.
  return Sheet(*this, worksheet);
}

base::Bytes XlsxDocument::finish() {
  errno = 0;
  const lxw_error closed = workbook_close(workbook_);  // frees the workbook whatever it returns
  // Before Check, which may throw: the destructor would otherwise free the workbook a second time.
  workbook_ = nullptr;
  Check(closed);
  struct stat status {};
  if (::fstat(scratch_, &status) != 0) ThrowScratchError(errno);
  base::Bytes bytes(static_cast<std::size_t>(status.st_size), '\0');
  for (std::size_t done = 0; done < bytes.size();) {
    // pread takes its own offset, so the descriptor's position does not matter; a short read just
    // goes round again.
    const ssize_t got = ::pread(scratch_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    // End of file before the expected size counts as an error, or the loop would never end.
    if (got <= 0) ThrowScratchError(got < 0 ? errno : EIO);
    done += static_cast<std::size_t>(got);
  }
  return bytes;
}

}  // namespace workbook
