#pragma once
// Test helper: a survey folder with an empty data folder, in memory where the machine has a folder there,
// for answers written one after another (each is flushed to the disk).
#include <filesystem>
#include <memory>

#include "base/folder.h"
#include "support/scratch_folder.h"
#include "survey/survey_folder.h"

namespace answering_tests {

class AnswerFolder {
 public:
  AnswerFolder() : scratch_(testing_support::FastScratchBase()) { std::filesystem::create_directory(data()); }

  std::filesystem::path start() const { return scratch_.path(); }
  std::filesystem::path data() const { return scratch_.path() / "data"; }
  survey::SurveyFolder folder() const {
    return survey::SurveyFolder(std::make_shared<const base::Folder>(start().string()));
  }

 private:
  testing_support::ScratchFolder scratch_;
};

}  // namespace answering_tests
