#include "tally/answer_files.h"

#include "base/error_texts.h"
#include "base/errors.h"
#include "base/files.h"

namespace tally {

void ThrowStartFolderUnknown() { throw platform::AppError(platform::Bytes(texts::kErrorStartFolder)); }

platform::Bytes DataFolder(const platform::Bytes& startDir) {
  if (startDir.empty()) ThrowStartFolderUnknown();
  return platform::JoinPath(startDir, kDataFolderName);
}

std::string& AnswerFileReader::read(const platform::Bytes& name) {
  stamp_ = platform::ReadWholeFile(name, contents_, platform::Links::Refuse);
  return contents_;
}

}  // namespace tally
