#pragma once
// The files a command must never write an output over: for each survey folder it tallies, the answer files
// (as the tally lists them), the definition and the results file, and every output the command has taken
// already. A file is known by what it is, its device and inode, whatever name, link or hard link leads to
// it; one that is not there yet by the folder and the name it would be made under, so that an output can
// neither replace an input nor become one (a new "x.ans" in a data folder would be counted next time).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/bytes.h"
#include "base/folder.h"
#include "survey/survey_folder.h"

namespace tally {

class ProtectedFiles {
 public:
  enum class Kind { AnswerFile, Definition, ResultsFile, Output };
  struct Clash {
    Kind kind;
    // The folder's, in the order the folders were added; for Kind::Output the earlier output's, in the order
    // they were taken.
    std::size_t index;
  };

  // The folder's files as they are now. What cannot be opened adds nothing: its tally tells of it.
  void addFolder(const survey::SurveyFolder& folder);

  // What writing an output to `path` (a relative one from the working directory) would replace or make of
  // the files kept here; none when nothing, and the output is then kept too, against the command's next
  // outputs. What is written through (a device such as /dev/null or /dev/stdout, a pipe), or cannot be
  // reached, clashes with nothing: writing it tells what there is to tell.
  std::optional<Clash> take(const base::Bytes& path);

 private:
  struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
  };
  struct Place {
    base::FolderIdentity folder;
    base::Bytes name;
    bool operator==(const Place&) const = default;
  };
  struct Kept {
    Clash what;
    std::optional<FileIdentity> file;
    std::optional<Place> place;
  };
  struct Folders {
    std::optional<base::FolderIdentity> start;
    std::optional<base::FolderIdentity> data;
  };

  std::optional<Clash> clashAt(const Place& place, const std::optional<FileIdentity>& file) const;

  std::vector<Folders> folders_;
  std::vector<Kept> kept_;
  std::size_t outputs_ = 0;
};

}  // namespace tally
