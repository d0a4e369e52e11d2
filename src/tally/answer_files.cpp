#include "tally/answer_files.h"

#include "platform/files.h"

namespace tally {

platform::Bytes DataFolder(const platform::Bytes& startDir) { return platform::JoinPath(startDir, kDataFolderName); }

std::size_t ListAnswerFiles(platform::FileList& list, const platform::Bytes& startDir) {
  list.setMask(platform::Bytes(kAnswerFileMask));
  list.setDirectory(DataFolder(startDir));
  return list.count();
}

std::span<const std::string_view> AnswerFileReader::read(const platform::Bytes& name) {
  platform::ReadWholeFile(name, contents_);
  const std::size_t count = platform::SplitTextLinesInPlace(contents_, lines_);
  return {lines_.data(), count};
}

}  // namespace tally
