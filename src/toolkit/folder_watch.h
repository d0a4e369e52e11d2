#pragma once
// What follows a folder for a window: the system's notices that the folder's entries changed, and the
// window's timers (single-shot, restarted by a new start). The Qt layer gives the real ones; a test drives a
// fake, so that the window's logic of what to do with them needs no display and no waiting.
#include <chrono>
#include <functional>
#include <string>

namespace toolkit {

class FolderWatch {
 public:
  enum class Timer { Quiet, Longest, Look };

  virtual ~FolderWatch() = default;
  // Watches the folder at `path` (the file system's encoding), in place of the one watched before; an empty
  // path watches none. A folder that cannot be watched gives no notices, and nothing fails.
  virtual void watch(const std::string& path) = 0;
  // Starts `timer` to run out after `after`, once; a timer already running starts again.
  virtual void start(Timer timer, std::chrono::milliseconds after) = 0;
  virtual void stop(Timer timer) = 0;

  // Set by the window that follows the folder; called from the event loop.
  std::function<void()> onChanged;
  std::function<void(Timer)> onTimeout;
};

}  // namespace toolkit
