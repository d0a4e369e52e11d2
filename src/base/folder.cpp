#include "base/folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "base/errors.h"

namespace base {

Folder::Folder(Bytes path) : path_(std::move(path)), fd_(::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (fd_ < 0) ThrowErrno(errno);
}

Folder::~Folder() { ::close(fd_); }

}  // namespace base
