#pragma once
// Test helper: message boxes that record what they show and answer confirmations from a script.
#include <deque>
#include <vector>

#include "toolkit/dialogs.h"

namespace testing_support {

// Records every box and answers confirmations from a queue (No when the queue is empty).
class ScriptedDialogs : public platform::Dialogs {
 public:
  struct Shown {
    platform::Bytes caption;
    platform::Bytes message;
  };
  void showError(const platform::Bytes& caption, const platform::Bytes& message) override { errors.push_back({caption, message}); }
  void showInformation(const platform::Bytes& caption, const platform::Bytes& message) override {
    informations.push_back({caption, message});
  }
  bool confirmYesNo(const platform::Bytes& message) override {
    confirmations.push_back(message);
    if (answers.empty()) return false;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }

  std::vector<Shown> errors;
  std::vector<Shown> informations;
  std::vector<platform::Bytes> confirmations;
  std::deque<bool> answers;
};

}  // namespace testing_support
