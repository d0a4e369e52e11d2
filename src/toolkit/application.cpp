#include "toolkit/application.h"

#include <new>

#include "base/errors.h"
#include "base/text.h"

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

}  // namespace

std::optional<base::Bytes> Application::ErrorMessageOf(const std::function<void()>& call) {
  try {
    call();
    return std::nullopt;
  } catch (const base::AppError& error) {
    return error.message();
  } catch (const std::bad_alloc&) {
    return base::IoErrorMessage(8);  // not enough memory: "I/O エラー (8)", as the system's code 8
  } catch (const std::exception& error) {
    return base::Bytes(error.what());
  }
}

bool Application::dispatch(const std::function<void()>& handler) {
  std::optional<base::Bytes> message;
  {
    const BusySpan busy(busy_);  // ends before the error box opens
    message = ErrorMessageOf(handler);
    if (onCommandEnded_) {
      std::optional<base::Bytes> ended = ErrorMessageOf(onCommandEnded_);
      if (!message) message = std::move(ended);
    }
  }
  if (!message) return true;
  dialogs_.showError(title_, ErrorBoxText(*message));
  return false;
}

base::Bytes Application::ErrorBoxText(const base::Bytes& message) {
  if (message.empty()) return message;
  // The last character starts at the last character boundary; compare its first byte.
  std::size_t last = 0;
  for (std::size_t i = 0; i < message.size(); i = base::NextCharStart(message, i)) last = i;
  if (static_cast<unsigned char>(message[last]) > static_cast<unsigned char>('.')) return message + ".";
  return message;
}

}  // namespace toolkit
