/*
 * Drives the main window over a folder on disk and turns the outcome of a tally into strings for a
 * test to compare. Both constructors change the working directory of the whole process before they
 * start the program, so relative paths in the test move too. A test puts its answer files in
 * place, runs tally(), then reads the results file and the leftovers.
 */
#include "robustness/program_in_folder.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tally/figure_texts.h"
#include "tally/results_file.h"
#include "window/app/window_texts.h"

namespace robustness {

namespace fs = std::filesystem;

std::string Box(std::string_view message) { return std::string(message) + "."; }
std::string Count(long long n) { return base::Fill(tally::texts::kCount, {std::to_string(n)}); }
std::string Summary(long long n) { return base::Fill(tally::texts::kSummary, {std::to_string(n)}); }

ProgramInFolder::ProgramInFolder(const fs::path& start, std::string_view survey) : start_(start) {
  WriteBytes(data() / "data0.txt", survey);
  fs::current_path(start_);
  program_.start();
  // gtest's fatal assertions cannot be used in a constructor, so a failed start-up throws and the
  // test ends here.
  if (!dialogs_.errors.empty()) throw std::runtime_error("start-up failed");
}

ProgramInFolder::ProgramInFolder(const fs::path& start, AsFound) : start_(start) {
  fs::current_path(start_);
  program_.start();
}

fs::path ProgramInFolder::resultsPath() const { return start_ / std::string(tally::kResultsFileName); }

void ProgramInFolder::answer(const std::string& name, std::string_view bytes) const {
  WriteBytes(data() / name, bytes);
}
void ProgramInFolder::writeResults(std::string_view bytes) const { WriteBytes(resultsPath(), bytes); }
std::string ProgramInFolder::results() const { return ReadBytes(resultsPath()); }

std::string ProgramInFolder::tally() {
  // Boxes of earlier runs are dropped, so front() below belongs to this run.
  dialogs_.errors.clear();
  program_.form().Button1->click();
  EXPECT_LE(dialogs_.errors.size(), 1u);
  if (dialogs_.errors.empty()) return "";
  EXPECT_EQ(dialogs_.errors.front().caption, window::texts::kAppTitle);
  return dialogs_.errors.front().message;
}

// Looks at the top level only, in an unspecified order.
std::vector<std::string> ProgramInFolder::strays() const {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(start_)) {
    const std::string name = entry.path().filename().string();
    if (name != "data" && name != tally::kResultsFileName) names.push_back(name);
  }
  return names;
}

}  // namespace robustness
