#pragma once
// Test helper: message boxes that record what they show and answer confirmations from a script.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/dialogs.h"

namespace testing_support {

// Records every box and answers confirmations and questions from queues (No, or the last button, when the
// queue is empty); the folder picker picks the folders a test sets (none: cancelled).
class ScriptedDialogs : public toolkit::Dialogs {
 public:
  struct Shown {
    base::Bytes caption;
    base::Bytes message;
  };
  void showError(const base::Bytes& caption, const base::Bytes& message) override {
    errors.push_back({caption, message});
    if (whileShowingError) whileShowingError();
  }
  void showInformation(const base::Bytes& caption, const base::Bytes& message) override {
    informations.push_back({caption, message});
  }
  bool confirmYesNo(const base::Bytes& message) override {
    confirmations.push_back(message);
    if (whileConfirming) whileConfirming();
    if (answers.empty()) return false;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  std::size_t ask(const base::Bytes& message, const std::vector<base::Bytes>& buttons) override {
    questions.push_back({message, buttons});
    if (choices.empty()) return buttons.size() - 1;
    const std::size_t choice = choices.front();
    choices.pop_front();
    return choice;
  }
  std::vector<std::string> chooseFolders(const std::string& startFolder) override {
    folderPickerStarts.push_back(startFolder);
    return pickedFolders;
  }

  void showDone(const base::Bytes& message) override { done.push_back(message); }

  std::vector<Shown> errors;
  std::vector<Shown> informations;
  std::vector<base::Bytes> confirmations;
  std::vector<base::Bytes> done;
  std::deque<bool> answers;
  std::function<void()> whileConfirming;    // what happens while a confirmation is open
  std::function<void()> whileShowingError;  // what happens while an error box is open
  struct Question {
    base::Bytes message;
    std::vector<base::Bytes> buttons;
  };
  std::vector<Question> questions;
  std::deque<std::size_t> choices;              // the buttons pressed, question by question
  std::vector<std::string> folderPickerStarts;  // where the folder picker opened, pick by pick
  std::vector<std::string> pickedFolders;
};

}  // namespace testing_support
