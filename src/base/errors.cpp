#include "base/errors.h"

#include <cerrno>

#include "base/error_texts.h"
#include "base/text.h"

namespace platform {

namespace {
Bytes IoErrorText(int number) {
  return Bytes(texts::kErrorIoPrefix) + IntToStr(number) + Bytes(texts::kErrorIoSuffix);
}
}  // namespace

FileError::FileError(int code) : AppError(MessageForFileCode(code)), code_(code) {}

ConvertError::ConvertError(std::string_view text)
    : AppError(Bytes(texts::kNotIntegerPrefix) + Bytes(text) + Bytes(texts::kNotIntegerSuffix)) {}

Bytes MessageForFileCode(int code) {
  switch (code) {
    case 2: return Bytes(texts::kErrorFileNotFound);
    case 3: return Bytes(texts::kErrorPathNotFound);
    case 4: return Bytes(texts::kErrorTooManyOpenFiles);
    case 5: return Bytes(texts::kErrorAccessDenied);
    case 100: return Bytes(texts::kErrorReadPastEnd);
    case 101: return Bytes(texts::kErrorDiskFull);
    case 106: return Bytes(texts::kErrorInvalidNumber);
    default: return IoErrorText(code);
  }
}

FileError FileErrorFromErrno(int err) {
  switch (err) {
    case ENOENT: return FileError(2);
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return FileError(3);
    case EMFILE:
    case ENFILE: return FileError(4);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return FileError(5);
    case ENOSPC:
    case EDQUOT: return FileError(101);
    default: return FileError(err, IoErrorText(err));
  }
}

void ThrowErrno(int err) { throw FileErrorFromErrno(err); }

}  // namespace platform
