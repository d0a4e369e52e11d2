#include "app/answer_listing.h"

#include "tally/answer_files.h"

namespace app {

std::size_t ListAnswerFiles(platform::FileList& list, const platform::Bytes& startDir) {
  list.setMask(platform::Bytes(tally::kAnswerFileMask));
  list.setDirectory(tally::DataFolder(startDir));
  return list.count();
}

}  // namespace app
