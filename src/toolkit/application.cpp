#include "toolkit/application.h"

#include <optional>

#include "base/errors.h"

namespace toolkit {

namespace {

// The busy indication of one handler: on for its whole run, off again however it ends.
class BusySpan {
 public:
  explicit BusySpan(BusyIndicator* busy) : busy_(busy) {
    if (busy_ != nullptr) busy_->commandStarted();
  }
  ~BusySpan() {
    if (busy_ != nullptr) busy_->commandEnded();
  }
  BusySpan(const BusySpan&) = delete;
  BusySpan& operator=(const BusySpan&) = delete;

 private:
  BusyIndicator* busy_;
};

// A dispatched handler's whole run, its error box included; the outermost one tells that the commands are
// done when it ends.
class RunningSpan {
 public:
  RunningSpan(int& depth, const std::function<void()>& onIdle) : depth_(depth), onIdle_(onIdle) { ++depth_; }
  ~RunningSpan() {
    if (--depth_ == 0 && onIdle_) onIdle_();
  }
  RunningSpan(const RunningSpan&) = delete;
  RunningSpan& operator=(const RunningSpan&) = delete;

 private:
  int& depth_;
  const std::function<void()>& onIdle_;
};

}  // namespace

bool Application::dispatch(const std::function<void()>& handler) {
  const RunningSpan running(running_, onIdle_);
  std::optional<base::Bytes> message;
  {
    const BusySpan busy(busy_);  // ends before the error box opens
    message = base::ErrorMessageOf(handler);
    if (onCommandEnded_) {
      std::optional<base::Bytes> ended = base::ErrorMessageOf(onCommandEnded_);
      if (!message) message = std::move(ended);
    }
  }
  if (!message) return true;
  dialogs_.showError(title_, base::ErrorBoxText(*message));
  return false;
}

}  // namespace toolkit
