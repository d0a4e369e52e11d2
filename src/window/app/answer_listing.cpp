/*
 * Fills the file list with answer files, either read from the survey folder now or taken from
 * names the caller already has.
 */
#include "window/app/answer_listing.h"

#include "base/errors.h"
#include "tally/folder_tally.h"

namespace window {

const survey::SurveyFolder& StartFolderOf(const AppState& state) {
  // The reference returned below stays valid only while StartDir keeps its value.
  if (!state.StartDir) base::ThrowStartFolderUnknown();
  return *state.StartDir;
}

void ShowAnswerFiles(toolkit::FileList& list, const std::shared_ptr<const base::Folder>& data,
                     const std::vector<base::DiskName>& names) {
  list.setMask(base::Bytes(tally::kAnswerFileMask));
  list.setListing(data, names);
}

std::size_t ListAnswerFiles(toolkit::FileList& list, const survey::SurveyFolder& folder) {
  list.setMask(base::Bytes(tally::kAnswerFileMask));
  list.setDirectory(folder.openData());
  return list.count();
}

}  // namespace window
