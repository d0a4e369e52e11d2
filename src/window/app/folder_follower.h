#pragma once
// Following the data folder: while on, a new, changed or removed answer file leads to the tally a click on
// "アンケート集計" gives, through the same command. The system's change notices start it; because those miss
// what other machines change on a network share, the folder is also looked at every few seconds (its answer
// files' names and stamps, compared with those of the last tally). Changes close together give one tally: it
// runs once the folder has been quiet for a moment, or a second after the first change at the latest. It
// never runs while a command (and so a dialog of the window) runs: it catches up once the command is done.
// An error of such a tally is boxed once: the same error of the same unchanged file is not boxed again.
#include <chrono>
#include <optional>
#include <utility>
#include <vector>

#include "base/bytes.h"
#include "base/disk_name.h"
#include "base/files.h"
#include "toolkit/folder_watch.h"

namespace window {

class TForm1;

class FolderFollower {
 public:
  static constexpr std::chrono::milliseconds kQuiet{300};
  static constexpr std::chrono::milliseconds kLongest{1000};
  static constexpr std::chrono::milliseconds kLookEvery{2000};

  explicit FolderFollower(TForm1& form);
  FolderFollower(const FolderFollower&) = delete;
  FolderFollower& operator=(const FolderFollower&) = delete;

  // Where the notices and timers come from; without it the folder cannot be followed.
  void setWatch(toolkit::FolderWatch* watch);
  bool on() const { return on_; }
  // Turned on, it tallies as soon as no command runs, and then at every change.
  void setOn(bool on);

  // Whether the tally that runs shows the notice `text` (an information box after the tally): always for a
  // click; for a tally of following only when the one before did not show it, so that a notice that holds
  // for the folder (a file saved as UTF-8) is not boxed again at every answer that arrives.
  bool tells(const base::Bytes& text);

  // The answer files of the data folder as a look sees them: each name with its stamp (none where the file
  // went between the listing and the look); not readable when the data folder could not be listed.
  struct Look {
    bool readable = false;
    std::vector<std::pair<base::DiskName, std::optional<base::FileStamp>>> files;
    bool operator==(const Look&) const = default;
  };

 private:
  void changed();
  void timedOut(toolkit::FolderWatch::Timer timer);
  void due();
  void caughtUp();
  void tally();
  Look look();
  // What identifies an error box: its message, and the stamp of the file the tally was reading.
  struct ErrorSeen {
    base::Bytes message;
    std::optional<std::pair<base::DiskName, std::optional<base::FileStamp>>> file;
    bool operator==(const ErrorSeen&) const = default;
  };
  ErrorSeen errorSeenNow(base::Bytes message) const;

  TForm1& form_;
  toolkit::FolderWatch* watch_ = nullptr;
  bool on_ = false;
  bool gathering_ = false;  // a change waits for the folder to be quiet
  bool waiting_ = false;    // a tally is due, and waits for the command that runs
  std::optional<Look> tallied_;
  std::optional<ErrorSeen> lastError_;
  bool tallying_ = false;                  // a tally of following runs
  std::vector<base::Bytes> noticesShown_;  // the notices the last tally of following ended with
  std::vector<base::Bytes> noticesNow_;    // the same of the tally that runs
};

}  // namespace window
