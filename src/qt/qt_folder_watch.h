#pragma once
// The folder's change notices from the system (QFileSystemWatcher: inotify on Linux) and the window's
// timers (QTimer, single-shot) on the event loop. A timer that is not running costs nothing, nor does a
// watched folder in which nothing changes.
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <array>
#include <string>

#include "toolkit/folder_watch.h"

namespace qt {

class QtFolderWatch final : public QObject, public toolkit::FolderWatch {
 public:
  QtFolderWatch();
  QtFolderWatch(const QtFolderWatch&) = delete;
  QtFolderWatch& operator=(const QtFolderWatch&) = delete;

  void watch(const std::string& path) override;
  void start(Timer timer, std::chrono::milliseconds after) override;
  void stop(Timer timer) override;

 private:
  QTimer& timerOf(Timer timer) { return timers_.at(static_cast<std::size_t>(timer)); }

  QFileSystemWatcher watcher_;
  QString watched_;
  std::array<QTimer, 3> timers_;
};

}  // namespace qt
