#pragma once
// Files meant as Shift_JIS that were saved as UTF-8 read without error, but their texts show garbled: the
// user is told in one information box, after start-up for the survey definition or after a tally for the
// answer files, which file came first and how many there are. Nothing else changes: the texts are shown
// and written as they are.
#include <utility>

#include "base/disk_name.h"
#include "tally/utf8_files.h"
#include "toolkit/application.h"

namespace window {

class Utf8Notice {
 public:
  Utf8Notice() = default;
  // The files a tally noted.
  explicit Utf8Notice(tally::Utf8Files files) : files_(std::move(files)) {}
  // Notes a file whose bytes base::IsUtf8RatherThanCp932 took for UTF-8.
  void add(const base::DiskName& name) { files_.add(name); }
  bool noted() const { return files_.count() != 0; }
  // What the box tells, its lines joined by CR.
  base::Bytes text() const { return files_.noticeText(); }
  // The box, captioned with the application's title; none when no file was noted.
  void show(toolkit::Application& application) const;

 private:
  tally::Utf8Files files_;
};

}  // namespace window
