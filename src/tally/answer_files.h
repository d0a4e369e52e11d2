#pragma once
// The answer files of a tally run: listed once from the data folder, which the listing makes the working
// directory, then read one by one by their bare names.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes.h"
#include "platform/controls.h"

namespace tally {

inline constexpr std::string_view kDataFolderName = "data";
inline constexpr std::string_view kAnswerFileMask = "*.ans";

// The data folder: the start folder's "data".
platform::Bytes DataFolder(const platform::Bytes& startDir);

// Points the file list at the data folder with the answer-file mask (entering the folder) and returns
// the number of answer files. Raises FileError when the folder cannot be entered or read.
std::size_t ListAnswerFiles(platform::FileList& list, const platform::Bytes& startDir);

// Reads answer files whole into a line store that is reused from file to file; only the lines of the
// file just read are handed out, whatever an earlier, longer file left further down the store.
class AnswerFileReader {
 public:
  // The lines of the named file (relative to the working directory); valid until the next read.
  std::span<const std::string_view> read(const platform::Bytes& name);

 private:
  std::string contents_;
  std::vector<std::string_view> lines_;
};

}  // namespace tally
