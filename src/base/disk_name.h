#pragma once
// A file's name as the file system gives it: bytes in the system's file-name encoding (UTF-8 on Linux, or
// whatever bytes another machine left), not window text, which is CP932. The two are kept apart by type:
// a name reaches a window's text only through FileNameForWindow (base/file_name_text.h).
#include <string>
#include <string_view>
#include <utility>

namespace base {

class DiskName {
 public:
  DiskName() = default;
  explicit DiskName(std::string bytes) : bytes_(std::move(bytes)) {}

  // The bytes, for the system calls that take the name.
  const std::string& bytes() const { return bytes_; }

  bool operator==(const DiskName&) const = default;
  bool operator==(std::string_view bytes) const { return bytes_ == bytes; }

 private:
  std::string bytes_;
};

}  // namespace base
