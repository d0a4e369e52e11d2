#pragma once
// Errors that end a command. The application object reports them in the standard error box.
#include <exception>

#include "base/bytes.h"

namespace platform {

class AppError : public std::exception {
 public:
  explicit AppError(Bytes message) : message_(std::move(message)) {}
  const Bytes& message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  Bytes message_;
};

// A failed file or directory operation, carrying the program's error code (the table of messages is
// keyed by the Windows-style codes the users know: 2, 3, 4, 5, 100, 101, 106, else "I/O エラー (n)").
class FileError : public AppError {
 public:
  explicit FileError(int code);  // the message of the table for this code
  FileError(int code, Bytes message) : AppError(std::move(message)), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

// A text that is no whole number.
class ConvertError : public AppError {
 public:
  explicit ConvertError(std::string_view text);
};

// The message of the error table for a program error code.
Bytes MessageForFileCode(int code);
// The one place that maps the operating system's errno to the program's errors: a known errno takes its
// code and text from the table; any other is reported as "I/O エラー (errno)".
FileError FileErrorFromErrno(int err);
[[noreturn]] void ThrowErrno(int err);

}  // namespace platform
