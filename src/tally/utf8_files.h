#pragma once
// Files meant as Shift_JIS that were saved as UTF-8 read without error, but their texts show garbled: the
// user is told which file came first and how many there are, whether in the window's box or by a script.
#include <cstddef>

#include "base/bytes.h"
#include "base/disk_name.h"

namespace tally {

class Utf8Files {
 public:
  // Notes a file whose bytes base::IsUtf8RatherThanCp932 took for UTF-8.
  void add(const base::DiskName& name);
  std::size_t count() const { return files_; }

  // What the user is told, its lines joined by CR as in the program's boxes; empty when no file was noted.
  base::Bytes noticeText() const;

 private:
  base::DiskName first_;
  std::size_t files_ = 0;
};

}  // namespace tally
