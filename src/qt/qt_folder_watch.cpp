#include "qt/qt_folder_watch.h"

#include <QFile>

namespace qt {

QtFolderWatch::QtFolderWatch() {
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
    if (onChanged) onChanged();
  });
  for (Timer timer : {Timer::Quiet, Timer::Longest, Timer::Look}) {
    QTimer& qtTimer = timerOf(timer);
    qtTimer.setSingleShot(true);
    connect(&qtTimer, &QTimer::timeout, this, [this, timer] {
      if (onTimeout) onTimeout(timer);
    });
  }
}

void QtFolderWatch::watch(const std::string& path) {
  const QString wanted = QFile::decodeName(QByteArray::fromStdString(path));
  // Asked again at every look: a folder removed and made anew is watched again, one still watched is left.
  if (wanted == watched_ && (wanted.isEmpty() || watcher_.directories().contains(wanted))) return;
  if (!watched_.isEmpty()) watcher_.removePath(watched_);
  watched_ = wanted;
  if (!watched_.isEmpty()) watcher_.addPath(watched_);  // a folder that cannot be watched is still looked at
}

void QtFolderWatch::start(Timer timer, std::chrono::milliseconds after) { timerOf(timer).start(after); }

void QtFolderWatch::stop(Timer timer) { timerOf(timer).stop(); }

}  // namespace qt
