/*
 * Tells of answer files that were saved as UTF-8 in one box instead of one per file. add is called
 * as files are found, show once at the end; with nothing added, show does nothing.
 */
#include "app/utf8_notice.h"

#include <cstdint>

#include "app/window_texts.h"
#include "base/file_name_text.h"
#include "base/text.h"

namespace window {

void Utf8Notice::add(const base::DiskName& name) {
  // Only the first name is kept: three files give a box with that name and the count 3.
  if (files_++ == 0) first_ = name;
}

void Utf8Notice::show(toolkit::Application& application) const {
  if (files_ == 0) return;
  // Lines joined by CR, as the program's other boxes are.
  const base::Bytes message =
      base::Bytes(texts::kUtf8NoticePrefix) + base::FileNameForWindow(first_) + '\r' +
      base::Bytes(texts::kUtf8NoticeCountPrefix) + base::IntToStr(static_cast<std::int64_t>(files_)) +
      base::Bytes(texts::kUtf8NoticeCountSuffix) + '\r' + base::Bytes(texts::kUtf8NoticeGarbled);
  application.dialogs().showInformation(application.title(), message);
}

}  // namespace window
