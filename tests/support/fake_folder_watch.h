#pragma once
// Test helper: the folder's change notices and the window's timers on a clock of the test's own. A test
// sends a notice (or none, as a network share does) and lets time pass; timers run out in the order they
// would, each on the event loop's turn, so a change, the debounce and the periodic look need no waiting.
#include <algorithm>
#include <chrono>
#include <map>
#include <string>

#include "toolkit/folder_watch.h"

namespace testing_support {

class FakeFolderWatch : public toolkit::FolderWatch {
 public:
  using Timer = toolkit::FolderWatch::Timer;

  void watch(const std::string& path) override { watched = path; }
  void start(Timer timer, std::chrono::milliseconds after) override { deadlines_[timer] = now_ + after; }
  void stop(Timer timer) override { deadlines_.erase(timer); }

  bool runs(Timer timer) const { return deadlines_.count(timer) != 0; }
  // A change notice, as the system sends one when an entry of the folder is added, renamed or removed.
  void notice() {
    if (onChanged) onChanged();
  }
  // Lets `span` pass: each timer that runs out meanwhile does, the earliest first.
  void pass(std::chrono::milliseconds span) {
    const std::chrono::milliseconds until = now_ + span;
    for (;;) {
      auto next = deadlines_.end();
      for (auto it = deadlines_.begin(); it != deadlines_.end(); ++it) {
        if (it->second <= until && (next == deadlines_.end() || it->second < next->second)) next = it;
      }
      if (next == deadlines_.end()) break;
      const Timer timer = next->first;
      now_ = next->second;
      deadlines_.erase(next);
      if (onTimeout) onTimeout(timer);
    }
    now_ = std::max(now_, until);  // time let pass inside a timer's handler (a dialog's loop) stays passed
  }

  std::string watched;  // the folder watched now; empty for none

 private:
  std::chrono::milliseconds now_{0};
  std::map<Timer, std::chrono::milliseconds> deadlines_;
};

}  // namespace testing_support
