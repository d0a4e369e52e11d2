#pragma once
// Test helper: message boxes that record what they show and answer confirmations from a script.
#include <deque>
#include <vector>

#include "toolkit/dialogs.h"

namespace testing_support {

// Records every box and answers confirmations from a queue (No when the queue is empty).
class ScriptedDialogs : public toolkit::Dialogs {
 public:
  struct Shown {
    base::Bytes caption;
    base::Bytes message;
  };
  void showError(const base::Bytes& caption, const base::Bytes& message) override {
    errors.push_back({caption, message});
  }
  void showInformation(const base::Bytes& caption, const base::Bytes& message) override {
    informations.push_back({caption, message});
  }
  bool confirmYesNo(const base::Bytes& message) override {
    confirmations.push_back(message);
    if (answers.empty()) return false;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }

  void showDone(const base::Bytes& message) override { done.push_back(message); }

  std::vector<Shown> errors;
  std::vector<Shown> informations;
  std::vector<base::Bytes> confirmations;
  std::vector<base::Bytes> done;
  std::deque<bool> answers;
};

}  // namespace testing_support
