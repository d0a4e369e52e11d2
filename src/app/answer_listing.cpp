/*
 * Gives the list its mask, then the data folder under the start directory, and returns its count.
 */
#include "app/answer_listing.h"

#include "tally/answer_files.h"

namespace window {

std::size_t ListAnswerFiles(toolkit::FileList& list, const base::Bytes& startDir) {
  list.setMask(base::Bytes(tally::kAnswerFileMask));
  list.setDirectory(tally::DataFolder(startDir));
  return list.count();
}

}  // namespace window
