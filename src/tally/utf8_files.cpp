/*
 * Keeps the first noted name and a count, and builds the notice from them on request.
 */
#include "tally/utf8_files.h"

#include <cstdint>

#include "base/file_name_text.h"
#include "base/text.h"
#include "tally/notice_texts.h"

namespace tally {

// The test sees the count before this file, so only the first call stores its name.
void Utf8Files::add(const base::DiskName& name) {
  if (files_++ == 0) first_ = name;
}

base::Bytes Utf8Files::noticeText() const {
  if (files_ == 0) return {};
  return base::Fill(texts::kUtf8NoticeFirst, {base::FileNameForWindow(first_)}) + '\r' +
         base::Fill(texts::kUtf8NoticeCount, {base::IntToStr(static_cast<std::int64_t>(files_))}) + '\r' +
         base::Bytes(texts::kUtf8NoticeGarbled);
}

}  // namespace tally
