#pragma once
// The modal message boxes the program shows. The Qt layer implements them with real boxes; tests use
// ScriptedDialogs.
#include <deque>
#include <vector>

#include "platform/bytes.h"

namespace platform {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // The standard error box: error icon, OK button.
  virtual void showError(const Bytes& caption, const Bytes& message) = 0;
  // The standard Yes/No confirmation ("確認", question icon, Yes the default, No the cancel button).
  // True only for Yes.
  virtual bool confirmYesNo(const Bytes& message) = 0;
};

// Records every box and answers confirmations from a queue (No when the queue is empty).
class ScriptedDialogs : public Dialogs {
 public:
  struct Shown {
    Bytes caption;
    Bytes message;
  };
  void showError(const Bytes& caption, const Bytes& message) override { errors.push_back({caption, message}); }
  bool confirmYesNo(const Bytes& message) override {
    confirmations.push_back(message);
    if (answers.empty()) return false;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }

  std::vector<Shown> errors;
  std::vector<Bytes> confirmations;
  std::deque<bool> answers;
};

}  // namespace platform
