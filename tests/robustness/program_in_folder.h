#pragma once
// Test helper for the fault tests: the main window started in a start folder of the test's choosing
// (a scratch folder, a small disk mounted for the test, ...), with scripted message boxes, and what a test
// checks after a fault: the error box, the results file, and anything left beside it.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/file_bytes.h"
#include "support/scripted_dialogs.h"
#include "window/app/session.h"

namespace robustness {

// Question 1 a choice question of three choices, question 2 free text, question 3 a choice question of two.
inline constexpr std::string_view kSurvey = "Title\nDescription\n\n[R]Q1\nA1\nA2\nA3\n\n[T]Q2\n[C]Q3\nC1\nC2\n";

// Built with AddressSanitizer or without optimisation: such a build runs through bytes many times slower,
// so the tests of sheer size scale their inputs down there (the same paths run; the full sizes run in the
// optimised build).
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
inline constexpr bool kSlowBuild = true;
#else
inline constexpr bool kSlowBuild = false;
#endif

// The error box's text for a message of the program's table (each ends in a Japanese character).
std::string Box(std::string_view message);
std::string Count(long long n);    // "<n>人"
std::string Summary(long long n);  // "<n>人のデータを集計しました"

class ProgramInFolder {
 public:
  // Writes data/data0.txt into `start`, makes `start` the working directory and creates the window there.
  explicit ProgramInFolder(const std::filesystem::path& start, std::string_view survey = kSurvey);
  // Starts in `start` with the data folder as the test left it; an error box of the start-up stays in
  // dialogs().errors.
  struct AsFound {};
  ProgramInFolder(const std::filesystem::path& start, AsFound);

  window::TForm1& form() { return program_.form(); }
  const std::filesystem::path& start() const { return start_; }
  std::filesystem::path data() const { return start_ / "data"; }
  std::filesystem::path resultsPath() const;

  void answer(const std::string& name, std::string_view bytes) const;
  void writeResults(std::string_view bytes) const;
  std::string results() const;

  // Presses "アンケート集計": the text of its error box, or empty when it ended without one. A second box
  // in one run fails the test.
  std::string tally();
  // Entries of the start folder other than the data folder and the results file: a temporary file left
  // behind by a failed write would be one.
  std::vector<std::string> strays() const;

  toolkit::Label& count(int q, int j) { return *form().panel(q).count[static_cast<std::size_t>(j - 1)]; }
  toolkit::Label& bar(int q, int j) { return *form().panel(q).bar[static_cast<std::size_t>(j - 1)]; }
  // The count label's text when it is shown, else empty.
  std::string shownCount(int q, int j) { return count(q, j).visible() ? count(q, j).text() : std::string(); }
  std::string_view cell(std::size_t row, int c) const { return program_.state().RespondentTable.get(row, c); }

  testing_support::ScriptedDialogs& dialogs() { return dialogs_; }

 private:
  std::filesystem::path start_;
  testing_support::ScriptedDialogs dialogs_;
  window::Session program_{dialogs_};
};

using testing_support::ReadBytes;
using testing_support::WriteBytes;

}  // namespace robustness
