/*
 * Turns failures into exceptions that carry the message to show. An errno is first grouped under a
 * code of the error table by TableErrorOf, then FileErrorFromErrno keeps the raw value beside it;
 * ThrowErrno and InTemporaryFolder both start from that pair. ErrorMessageOf goes the other way:
 * it runs a call and hands back the message of what was thrown.
 */
#include "base/errors.h"

#include <cerrno>
#include <new>
#include <stdexcept>

#include "base/error_texts.h"
#include "base/file_name_text.h"
#include "base/sentence.h"
#include "base/text.h"

namespace base {

Bytes IoErrorMessage(int number) { return Fill(texts::kErrorIo, {IntToStr(number)}); }

Bytes MessageFor(ErrorCode code) {
  switch (code) {
    case ErrorCode::FileNotFound:
      return Bytes(texts::kErrorFileNotFound);
    case ErrorCode::PathNotFound:
      return Bytes(texts::kErrorPathNotFound);
    case ErrorCode::TooManyOpenFiles:
      return Bytes(texts::kErrorTooManyOpenFiles);
    case ErrorCode::AccessDenied:
      return Bytes(texts::kErrorAccessDenied);
    case ErrorCode::ReadPastEnd:
      return Bytes(texts::kErrorReadPastEnd);
    case ErrorCode::DiskFull:
      return Bytes(texts::kErrorDiskFull);
    case ErrorCode::InvalidNumber:
      return Bytes(texts::kErrorInvalidNumber);
    case ErrorCode::Io:
      break;
  }
  // Io has no fixed text because its message needs the number, so such errors are made through
  // FileError::Io.
  throw std::logic_error("an I/O error has no message of the table");
}

FileError::FileError(ErrorCode code) : FileError(code, static_cast<int>(code), MessageFor(code)) {}

FileError FileError::Io(int number) { return FileError(ErrorCode::Io, number, IoErrorMessage(number)); }

namespace {

Bytes NotIntegerMessage(std::string_view text) {
  // A long text is quoted as its head, a cut mark and its tail, which keeps the message short.
  const MiddleCut cut = CutMiddle(text, ConvertError::kMaxQuotedChars);
  Bytes quoted(text.substr(0, cut.headEnd));
  if (cut.cuts()) quoted.append(texts::kQuoteCut);
  quoted.append(text.substr(cut.tailStart));
  return Fill(texts::kNotInteger, {quoted});
}

}  // namespace

ConvertError::ConvertError(std::string_view text) : AppError(NotIntegerMessage(text)) {}

namespace {

// Several errno values share one code, and the error's number is then the code's own value. One
// not listed, such as EIO (5), becomes an Io error numbered 5.
FileError TableErrorOf(int err) {
  switch (err) {
    case ENOENT:
      return FileError(ErrorCode::FileNotFound);
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return FileError(ErrorCode::PathNotFound);
    case EMFILE:
    case ENFILE:
      return FileError(ErrorCode::TooManyOpenFiles);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return FileError(ErrorCode::AccessDenied);
    case ENOSPC:
    case EDQUOT:
      return FileError(ErrorCode::DiskFull);
    default:
      return FileError::Io(err);
  }
}

Bytes NameClashMessage(const std::vector<DiskName>& names) {
  Bytes list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) list.append(texts::kNameClashSeparator);
    list += FileNameForWindow(names[i]);
  }
  return Fill(texts::kNameClash, {list});
}

}  // namespace

FileError FileErrorFromErrno(int err) {
  FileError error = TableErrorOf(err);
  // The grouping loses the cause (EACCES and EROFS both give AccessDenied), so the errno is stored
  // too.
  error.systemError_ = err;
  return error;
}

FileError FileError::InTemporaryFolder(int err, const DiskName& folder) {
  const FileError cause = FileErrorFromErrno(err);
  // Code and number stay those of the cause; only the message gains the folder.
  FileError error(cause.code(), cause.number(),
                  Fill(texts::kErrorTemporaryFolder, {FileNameForWindow(folder), cause.message()}));
  error.systemError_ = err;
  return error;
}

FileError FileError::retold(Bytes message) const {
  FileError error(code_, number_, std::move(message));
  error.systemError_ = systemError_;
  return error;
}

// The base is initialised before names_, so the message is built before the names are moved away.
NameClashError::NameClashError(std::vector<DiskName> names)
    : AppError(NameClashMessage(names)), names_(std::move(names)) {}

void ThrowErrno(int err) { throw FileErrorFromErrno(err); }

void ThrowStartFolderUnknown() { throw AppError(Bytes(texts::kErrorStartFolder)); }

void ThrowNoTrash() { throw AppError(Bytes(texts::kErrorNoTrash)); }

void ThrowTooDeepForTrash() { throw AppError(Bytes(texts::kErrorTooDeepForTrash)); }

Bytes ErrorBoxText(const Bytes& message) {
  if (message.empty()) return message;
  // The last character starts at the last character boundary; compare its first byte.
  std::size_t last = 0;
  for (std::size_t i = 0; i < message.size(); i = NextCharStart(message, i)) last = i;
  // Unsigned, so that a lead byte such as 0x81 counts as above '.' (0x2E). A letter, a digit or
  // "?" gets a full stop; a text ending in ".", "!" or ")" stays as it is.
  if (static_cast<unsigned char>(message[last]) > static_cast<unsigned char>('.')) return message + ".";
  return message;
}

// No value means the call finished. bad_alloc must be caught before std::exception, its base, or
// its own message would never be used.
std::optional<Bytes> ErrorMessageOf(const std::function<void()>& call) {
  try {
    call();
    return std::nullopt;
  } catch (const AppError& error) {
    return error.message();
  } catch (const std::bad_alloc&) {
    return IoErrorMessage(8);  // not enough memory: "I/O エラー (8)", as the system's code 8
  } catch (const std::exception& error) {
    return Bytes(error.what());
  }
}

}  // namespace base
