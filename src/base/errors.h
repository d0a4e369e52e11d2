#pragma once
// Errors that end a command. The application object reports them in the standard error box.
#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/disk_name.h"

namespace base {

class AppError : public std::exception {
 public:
  explicit AppError(Bytes message) : message_(std::move(message)) {}
  const Bytes& message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  Bytes message_;
};

// The codes of the error table, as the users know them (the Windows-style numbers). Io stands for every
// other failure, shown as "I/O エラー (n)" with the system's number n.
enum class ErrorCode {
  FileNotFound = 2,
  PathNotFound = 3,
  TooManyOpenFiles = 4,
  AccessDenied = 5,
  ReadPastEnd = 100,
  DiskFull = 101,
  InvalidNumber = 106,
  Io = -1,
};

// A failed file or directory operation: a code of the table, with its message.
class FileError : public AppError {
 public:
  explicit FileError(ErrorCode code);  // a code of the table other than Io
  // A failure the table has no message for: "I/O エラー (number)".
  static FileError Io(int number);
  // The failure `err` of the folder that scratch files are made in (TMPDIR), not of the file asked for:
  // "一時フォルダー「folder」に書き込めません：" and the table's message. Code and number are err's.
  static FileError InTemporaryFolder(int err, const DiskName& folder);

  // The same failure told in other words (which file it was, say): code and numbers stay.
  FileError retold(Bytes message) const;

  ErrorCode code() const { return code_; }
  // The number the user sees: the table code's, or the system's number of an I/O error.
  int number() const { return number_; }
  // The system's errno it came from, for a message outside the window (the terminal's); 0 when none.
  int systemError() const { return systemError_; }

 private:
  friend FileError FileErrorFromErrno(int err);
  FileError(ErrorCode code, int number, Bytes message) : AppError(std::move(message)), code_(code), number_(number) {}
  ErrorCode code_;
  int number_;
  int systemError_ = 0;
};

// Several entries of a folder whose names differ only in letter case, where one of them is looked for
// ("data" and "DATA" side by side, neither of them "data" itself): which one is meant cannot be told.
class NameClashError : public AppError {
 public:
  explicit NameClashError(std::vector<DiskName> names);
  const std::vector<DiskName>& names() const { return names_; }

 private:
  std::vector<DiskName> names_;
};

// A text that is no whole number. A long text is quoted by its first and last kMaxQuotedChars / 2
// characters with "…" between them: a line may be of any size, and its message is copied on its way to
// the box.
class ConvertError : public AppError {
 public:
  static constexpr std::size_t kMaxQuotedChars = 8192;
  explicit ConvertError(std::string_view text);
};

// The message of the error table for a code other than Io, and the message of an I/O error.
Bytes MessageFor(ErrorCode code);
Bytes IoErrorMessage(int number);
// The one place that maps the operating system's errno to the program's errors: a known errno takes its
// code and text from the table; any other is reported as "I/O エラー (errno)".
FileError FileErrorFromErrno(int err);
[[noreturn]] void ThrowErrno(int err);

// The error of a start folder that could not be captured at start-up: the start-up raises it, and every
// command that would touch the data folder raises it again rather than act on some other folder.
[[noreturn]] void ThrowStartFolderUnknown();

// The error of a file no trash can take, which therefore stays where it is: its disk has no trash that is a
// plain folder of the user's, and the home trash is on another disk.
[[noreturn]] void ThrowNoTrash();
// The error of a file in a folder deeper than any path the system gives out: no file manager could put it
// back from the trash, so it stays where it is.
[[noreturn]] void ThrowTooDeepForTrash();

// How an error reads to the user, in the window's error box and from a script alike.
// The error box's text: the message, with "." appended when its last character sorts after ".".
Bytes ErrorBoxText(const Bytes& message);
// Runs the call; the message of the error it raises, as a window reports a handler's error, or nothing
// when it returns. Not enough memory reads as the system's code 8.
std::optional<Bytes> ErrorMessageOf(const std::function<void()>& call);

}  // namespace base
