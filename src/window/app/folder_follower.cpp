#include "window/app/folder_follower.h"

#include <algorithm>
#include <exception>

#include "base/errors.h"
#include "tally/folder_tally.h"
#include "window/app/answer_listing.h"
#include "window/app/form1.h"

namespace window {

using Timer = toolkit::FolderWatch::Timer;

FolderFollower::FolderFollower(TForm1& form) : form_(form) {
  form_.application.setOnIdle([this] { caughtUp(); });
}

void FolderFollower::setWatch(toolkit::FolderWatch* watch) {
  watch_ = watch;
  if (watch_ == nullptr) return;
  watch_->onChanged = [this] { changed(); };
  watch_->onTimeout = [this](Timer timer) { timedOut(timer); };
}

void FolderFollower::setOn(bool on) {
  if (on == on_) return;
  on_ = on;
  gathering_ = false;
  waiting_ = false;
  tallied_.reset();
  lastError_.reset();
  noticesShown_.clear();
  if (watch_ == nullptr) return;
  if (!on_) {
    watch_->watch({});
    for (Timer timer : {Timer::Quiet, Timer::Longest, Timer::Look}) watch_->stop(timer);
    return;
  }
  // The folder as it is now, at once: what the window shows may be older than the folder.
  watch_->start(Timer::Look, kLookEvery);
  watch_->start(Timer::Quiet, std::chrono::milliseconds(0));
  gathering_ = true;
  watch_->start(Timer::Longest, kLongest);
}

void FolderFollower::changed() {
  if (!on_ || watch_ == nullptr) return;
  if (!gathering_) {
    gathering_ = true;
    watch_->start(Timer::Longest, kLongest);
  }
  watch_->start(Timer::Quiet, kQuiet);
}

void FolderFollower::timedOut(Timer timer) {
  if (!on_ || watch_ == nullptr) return;
  if (timer == Timer::Look) {
    watch_->start(Timer::Look, kLookEvery);
    if (!gathering_ && !waiting_ && look() != tallied_) changed();
    return;
  }
  watch_->stop(Timer::Quiet);
  watch_->stop(Timer::Longest);
  gathering_ = false;
  due();
}

void FolderFollower::due() {
  if (form_.application.commandRunning()) {
    waiting_ = true;  // a dialog is open or a command runs: the tally waits until it is done
    return;
  }
  tally();
}

void FolderFollower::caughtUp() {
  if (!on_ || !waiting_ || watch_ == nullptr) return;
  waiting_ = false;
  // From the event loop, once the window has been drawn as the command left it.
  gathering_ = true;
  watch_->start(Timer::Longest, kLongest);
  watch_->start(Timer::Quiet, std::chrono::milliseconds(0));
}

void FolderFollower::tally() {
  Look now = look();
  if (tallied_ && now == *tallied_) return;  // a notice of another file (the results file, a temporary one)
  tallied_ = std::move(now);
  tallying_ = true;
  noticesNow_.clear();
  form_.application.dispatch([this] {
    try {
      form_.Button1Click();
      lastError_.reset();
    } catch (...) {
      const std::exception_ptr error = std::current_exception();
      ErrorSeen seen = errorSeenNow(base::ErrorMessageOf([&] { std::rethrow_exception(error); }).value_or(""));
      if (lastError_ == seen) return;  // boxed already, and the file it came from is as it was
      lastError_ = std::move(seen);
      std::rethrow_exception(error);  // boxed as a click's error is
    }
  });
  tallying_ = false;
  noticesShown_ = std::move(noticesNow_);
  noticesNow_.clear();
}

bool FolderFollower::tells(const base::Bytes& text) {
  if (!tallying_) return true;
  noticesNow_.push_back(text);
  return std::find(noticesShown_.begin(), noticesShown_.end(), text) == noticesShown_.end();
}

FolderFollower::Look FolderFollower::look() {
  Look seen;
  try {
    const std::shared_ptr<const base::Folder> data = StartFolderOf(form_.state).openData();
    if (watch_ != nullptr) watch_->watch(data->path());  // again, in case the folder was replaced
    for (base::DiskName& name : tally::AnswerFileNames(*data)) {
      std::optional<base::FileStamp> stamp = base::StampOfPlainFile(*data, name.bytes());
      seen.files.emplace_back(std::move(name), stamp);
    }
    seen.readable = true;
  } catch (const std::exception&) {
    seen = Look{};  // no data folder now: the tally tells why
  }
  return seen;
}

FolderFollower::ErrorSeen FolderFollower::errorSeenNow(base::Bytes message) const {
  ErrorSeen seen{std::move(message), std::nullopt};
  const toolkit::FileList& list = *form_.FileListBox1;
  if (list.selected() >= 0 && static_cast<std::size_t>(list.selected()) < list.count() && list.directory()) {
    const base::DiskName& name = list.item(static_cast<std::size_t>(list.selected()));
    std::optional<base::FileStamp> stamp;
    try {
      stamp = base::StampOfPlainFile(*list.directory(), name.bytes());
    } catch (const std::exception&) {
      // gone or not to be looked at: told apart from the file as it was by its missing stamp
    }
    seen.file.emplace(name, stamp);
  }
  return seen;
}

}  // namespace window
