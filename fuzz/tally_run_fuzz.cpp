// Fuzzes a whole tally run: the input becomes a data folder (a survey definition and up to 16 answer
// files), a fresh window starts on it and "アンケート集計" is pressed. Input layout:
//
//   <fault byte> <data0.txt> SEP <answer file 1> SEP <answer file 2> ...    SEP = three Ctrl-Z bytes
//
// Fault byte: bit 7 set, the results file may take (byte & 0x3F) * 64 bytes before the disk is full; bit 6
// set, the enlarged view is showing when the run starts. Checks: at most one error box, and only for a
// bad value or the full disk; after a run without one, the results file holds the two header lines and
// one line per answer file, each ending in CR LF (a run without answer files keeps the previous one and
// says so), one box tells of answer files saved as UTF-8 if there are any, and an enlarged view shows what
// panel 1 shows; after one, the previous results file is still there unchanged. Either way no temporary
// file is left. A definition saved as UTF-8 is offered to be converted after start-up.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/encoding_guess.h"
#include "base/error_texts.h"
#include "base/file_calls.h"
#include "base/file_replace.h"
#include "support/faulty_file_calls.h"
#include "support/file_bytes.h"
#include "support/scripted_dialogs.h"
#include "tally/figures.h"
#include "tally/notice_texts.h"
#include "tally/results_file.h"
#include "window/app/session.h"
#include "window/app/window_texts.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSeparator = "\x1A\x1A\x1A";
constexpr std::size_t kMaxAnswerFiles = 16;
constexpr std::string_view kPreviousResults = "previous results\r\n";

void Check(bool condition) {
  if (!condition) std::abort();
}

// A start folder of this process's own, in memory where there is a /dev/shm; removed at exit.
class ScratchStart {
 public:
  ScratchStart() {
    std::string pattern =
        std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/torivo-tally-fuzz-XXXXXX";
    Check(::mkdtemp(pattern.data()) != nullptr);
    path_ = pattern;
  }
  ~ScratchStart() {
    std::error_code ignored;
    fs::current_path(path_.parent_path(), ignored);
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

const fs::path& StartFolder() {
  static const ScratchStart start;
  return start.path();
}

// The fuzzer's own working directory, where it keeps its corpus and findings.
const fs::path& FuzzerFolder() {
  static const fs::path path = fs::current_path();
  return path;
}

bool EndsWith(std::string_view text, std::string_view end) { return text.size() >= end.size() && text.ends_with(end); }

// A one-part sentence's words before and after its part, for a message whose part the run chose.
struct Around {
  std::string_view before;
  std::string_view after;
};
Around AroundPart(base::Sentence<1> sentence) {
  const std::size_t at = sentence.text.find("%1");
  return {sentence.text.substr(0, at), sentence.text.substr(at + 2)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto fault = static_cast<unsigned char>(data[0]);
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = rest.find(kSeparator);
    parts.push_back(rest.substr(0, at));
    if (at == std::string_view::npos || parts.size() > kMaxAnswerFiles) break;
    rest.remove_prefix(at + kSeparator.size());
  }
  const std::size_t files = parts.size() - 1;

  const fs::path& home = FuzzerFolder();
  const fs::path& start = StartFolder();
  const fs::path folder = start / "data";
  fs::remove_all(folder);
  fs::create_directory(folder);
  testing_support::WriteBytes(folder / "data0.txt", parts[0]);
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::string name = std::to_string(100 + i).substr(1) + ".ans";
    testing_support::WriteBytes(folder / name, parts[i]);
  }
  const fs::path resultsPath = start / std::string(tally::kResultsFileName);
  testing_support::WriteBytes(resultsPath, kPreviousResults);
  fs::current_path(start);

  testing_support::ScriptedDialogs dialogs;
  window::Session program(dialogs);
  window::TForm1& form = program.form();
  window::AppState& state = program.state();
  program.start();
  Check(dialogs.errors.empty());
  // A definition saved as UTF-8 is offered to be converted (the scripted answer is No); the lines its reading
  // skips are listed in one box at most.
  Check(dialogs.confirmations.size() == (base::IsUtf8RatherThanCp932(parts[0]) ? 1u : 0u));
  Check(dialogs.informations.size() <= 1);
  dialogs.confirmations.clear();
  dialogs.informations.clear();
  const bool answersInUtf8 = std::any_of(parts.begin() + 1, parts.end(), base::IsUtf8RatherThanCp932);

  const bool diskFills = (fault & 0x80) != 0;
  const bool enlarged = (fault & 0x40) != 0;
  if (enlarged) {
    form.Button3->click();
    Check(dialogs.errors.empty());
  }
  {
    auto disk = testing_support::FaultyFileCalls::DiskWithRoom(static_cast<std::size_t>(fault & 0x3F) * 64);
    std::optional<base::ScopedFileCalls> faulty;
    if (diskFills) faulty.emplace(disk);
    form.Button1->click();
  }

  // Nothing but the data folder and the results file: no temporary file, whatever happened.
  Check(std::distance(fs::directory_iterator(start), fs::directory_iterator()) == 2);
  Check(fs::is_regular_file(resultsPath));
  const std::string results = testing_support::ReadBytes(resultsPath);
  Check(dialogs.errors.size() <= 1);
  if (dialogs.errors.empty()) {
    Check(form.LblSum->text() == tally::RespondentsText(files));
    Check(fs::current_path() == start);
    if (files == 0) {
      // A run without answer files keeps the results file there was, and says so.
      Check(results == kPreviousResults && dialogs.informations.size() == 1);
    } else {
      std::size_t lines = 0;
      for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i] == '\n') ++lines;
        if (results[i] == '\r') Check(i + 1 < results.size() && results[i + 1] == '\n');
        if (results[i] == '\n') Check(i > 0 && results[i - 1] == '\r');
      }
      Check(EndsWith(results, "\r\n") && lines == 2 + files);
      Check(dialogs.informations.size() == (answersInUtf8 ? 1u : 0u));
      if (answersInUtf8) {
        Check(dialogs.informations[0].message.starts_with(AroundPart(tally::texts::kUtf8NoticeFirst).before));
      }
    }
    if (enlarged) {
      // Redrawn from question 1's panel at the end of the run.
      const window::QuestionPanel& panel = form.panel(1);
      if (state.survey.questions[1].isFreeText()) {
        Check(form.ListBox11->items() == panel.answers->items());
      } else {
        for (std::size_t k = 0; k < 5; ++k) {
          Check(form.enlargedPanel().count[k]->text() == panel.count[k]->text());
          Check(form.enlargedPanel().bar[k]->text() == panel.bar[k]->text());
        }
      }
    }
  } else {
    const testing_support::ScriptedDialogs::Shown& box = dialogs.errors.front();
    Check(box.caption == window::texts::kAppTitle);
    const Around notInteger = AroundPart(base::texts::kNotInteger);
    const bool badValue =
        box.message.starts_with(notInteger.before) && EndsWith(box.message, std::string(notInteger.after) + ".");
    const bool diskFull = diskFills && box.message == std::string(base::texts::kErrorDiskFull) + ".";
    Check(badValue || diskFull);
    Check(results == kPreviousResults);
  }
  fs::current_path(home);
  return 0;
}
