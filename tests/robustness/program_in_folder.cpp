#include "robustness/program_in_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/window_texts.h"
#include "tally/results_file.h"

namespace robustness {

namespace fs = std::filesystem;

std::string Box(std::string_view message) { return std::string(message) + "."; }
std::string Count(long long n) { return std::to_string(n) + std::string(texts::kPersonSuffix); }
std::string Summary(long long n) { return std::to_string(n) + std::string(texts::kSummarySuffix); }

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

ProgramInFolder::ProgramInFolder(const fs::path& start, std::string_view survey) : start_(start) {
  application_.setTitle(std::string(texts::kAppTitle));
  WriteBytes(data() / "data0.txt", survey);
  fs::current_path(start_);
  form_ = std::make_unique<app::TForm1>(state_, application_);
  form_->create();
  if (!dialogs_.errors.empty()) throw std::runtime_error("start-up failed");
}

ProgramInFolder::ProgramInFolder(const fs::path& start, AsFound) : start_(start) {
  application_.setTitle(std::string(texts::kAppTitle));
  fs::current_path(start_);
  form_ = std::make_unique<app::TForm1>(state_, application_);
  form_->create();
}

fs::path ProgramInFolder::resultsPath() const { return start_ / std::string(tally::kResultsFileName); }

void ProgramInFolder::answer(const std::string& name, std::string_view bytes) const { WriteBytes(data() / name, bytes); }
void ProgramInFolder::writeResults(std::string_view bytes) const { WriteBytes(resultsPath(), bytes); }
std::string ProgramInFolder::results() const { return ReadBytes(resultsPath()); }

std::string ProgramInFolder::tally() {
  dialogs_.errors.clear();
  form_->Button1->click();
  EXPECT_LE(dialogs_.errors.size(), 1u);
  if (dialogs_.errors.empty()) return "";
  EXPECT_EQ(dialogs_.errors.front().caption, texts::kAppTitle);
  return dialogs_.errors.front().message;
}

std::vector<std::string> ProgramInFolder::strays() const {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(start_)) {
    const std::string name = entry.path().filename().string();
    if (name != "data" && name != tally::kResultsFileName) names.push_back(name);
  }
  return names;
}

}  // namespace robustness
