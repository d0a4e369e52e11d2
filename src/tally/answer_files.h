#pragma once
// The answer files of a tally run: where they are, and reading them one by one by their bare names from
// the data folder (the listing, through the window's file list, makes it the working directory).
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/files.h"

namespace tally {

inline constexpr std::string_view kDataFolderName = "data";
inline constexpr std::string_view kAnswerFileMask = "*.ans";

// The data folder: the start folder's "data". An empty start folder is one that could not be captured at
// start-up (removed, no access): every command that would touch the data folder refuses with the same
// error as the start-up, rather than act on some other folder.
platform::Bytes DataFolder(const platform::Bytes& startDir);

// The error for a start folder that could not be captured.
[[noreturn]] void ThrowStartFolderUnknown();

// Reads answer files whole, one after another, into a buffer reused from file to file. The tally walks
// each with WalkAnswerContents, which splits the lines in place as it goes: only the lines of the file
// just read are ever seen, and no store grows with a file's number of lines.
class AnswerFileReader {
 public:
  // The bytes of the named file (relative to the working directory); valid until the next read. A symbolic
  // link or anything but a regular file is refused.
  std::string& read(const platform::Bytes& name);
  // The size and modification time the last read saw.
  const platform::FileStamp& stamp() const { return stamp_; }

 private:
  std::string contents_;
  platform::FileStamp stamp_;
};

}  // namespace tally
