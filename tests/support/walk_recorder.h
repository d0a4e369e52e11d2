#pragma once
// Test helper: records the answer walk's reports as short lines: "id PC|Name", "v q.j text", "end q",
// "t q text".
#include <string>
#include <string_view>
#include <vector>

#include "tally/answer_walk.h"

namespace testing_support {

class WalkRecorder : public tally::AnswerVisitor {
 public:
  void identity(std::string_view computerName, std::string_view name) override {
    reports.push_back("id " + std::string(computerName) + "|" + std::string(name));
  }
  void choiceValue(int question, int choice, std::string_view text) override {
    reports.push_back("v " + std::to_string(question) + "." + std::to_string(choice) + " " + std::string(text));
  }
  void choiceSectionEnd(int question) override { reports.push_back("end " + std::to_string(question)); }
  void freeTextAnswer(int question, std::string_view text) override {
    reports.push_back("t " + std::to_string(question) + " " + std::string(text));
  }
  std::vector<std::string> reports;
};

// Walks a copy of the bytes (the walk rewrites what it walks).
inline void WalkAnswerText(std::string_view contents, tally::AnswerVisitor& visitor) {
  std::string bytes(contents);
  tally::WalkAnswerContents(bytes, visitor);
}

}  // namespace testing_support
