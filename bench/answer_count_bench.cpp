// Counting one huge free-text answer beside not counting it: the tally from a script over a folder whose one
// answer file holds an answer of `--mb` MB (default 100) of "㌶" (five characters once normalised) or of
// ASCII "a", once as the answer to a free-text question (counted: grouped with the answers that read alike)
// and once as the respondent's name (read and kept for the results file, not counted). Each run is a fresh process,
// so that its peak memory (VmHWM) is its own. Prints each run's time and peak memory against the file's size.
//
//   answer_count_bench [--mb=N]
//
// The folders are written into a scratch folder and removed afterwards.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/script_tally.h"
#include "own_peak_memory.h"

namespace {

namespace fs = std::filesystem;

// The child's part: one script tally of `folder`, its output dropped. Prints "real-ms peak-KiB".
int OneRun(const std::string& folder) {
  const std::vector<const char*> arguments = {"--tally", folder.c_str()};
  std::ostream nowhere(nullptr);
  const auto started = std::chrono::steady_clock::now();
  const int code = cli::RunScriptTally(cli::ParseCommandLine(arguments), nowhere, std::cerr, cli::ReportWriter(),
                                       cli::Language::English);
  const std::chrono::duration<double, std::milli> real = std::chrono::steady_clock::now() - started;
  if (code != 0) return code;
  std::printf("%.1f %ld\n", real.count(), bench::OwnPeakMemoryKiB());
  return 0;
}

struct Run {
  double realMs = 0;
  long peakKiB = 0;
};

Run RunInChild(const fs::path& folder) {
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  const std::string command = "'" + self + "' --one-run '" + folder.string() + "'";
  std::FILE* child = ::popen(command.c_str(), "r");
  if (child == nullptr) throw std::runtime_error("cannot start " + self);
  Run run;
  const bool read = std::fscanf(child, "%lf %ld", &run.realMs, &run.peakKiB) == 2;
  if (::pclose(child) != 0 || !read) throw std::runtime_error("a run failed: " + command);
  return run;
}

// A survey folder whose one answer file holds `unit` times `count` as the answer to its free-text question 1
// (`counted`) or as the respondent's name. Returns the answer file's size.
std::uintmax_t WriteFolder(const fs::path& folder, bool counted, const std::string& unit, std::size_t count) {
  fs::create_directories(folder / "data");
  std::ofstream(folder / "data" / "data0.txt", std::ios::binary) << "Title\nDescription\n\n[T]Q1\n";
  std::ofstream answer(folder / "data" / "a.ans", std::ios::binary);
  answer << (counted ? "PC\nN\n[Q1T]\n" : "PC\n");
  const std::string block = [&] {
    std::string repeated;
    for (int i = 0; i < 4096; ++i) repeated += unit;
    return repeated;
  }();
  for (std::size_t written = 0; written < count; written += 4096) answer << block;
  answer << (counted ? "\n" : "\n[Q1T]\nx\n");
  answer.close();
  return fs::file_size(folder / "data" / "a.ans");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--one-run") == 0) return OneRun(argv[2]);
  std::size_t megabytes = 100;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--mb=", 5) == 0) {
      megabytes = std::strtoul(argv[i] + 5, nullptr, 10);
    } else {
      std::fprintf(stderr, "usage: %s [--mb=N]\n", argv[0]);
      return 2;
    }
  }
  std::string scratchName = (fs::temp_directory_path() / "torivo-answer-count-bench-XXXXXX").string();
  if (::mkdtemp(scratchName.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder");
  const fs::path scratch = scratchName;

  struct Text {
    const char* name;
    std::string unit;  // CP932
  };
  const std::vector<Text> texts = {{"\"㌶\" (CP932 0x8761)", "\x87\x61"}, {"ASCII \"a\"", "a"}};
  std::printf("one answer of %zu MB, one process a run:\n", megabytes);
  std::printf("%-22s %-12s %10s %12s %14s\n", "answer", "", "real time", "peak memory", "/ file's size");
  try {
    for (const Text& text : texts) {
      const std::size_t count = megabytes * 1000 * 1000 / text.unit.size();
      for (const auto& [what, counted] : {std::pair{"counted", true}, std::pair{"not counted", false}}) {
        const fs::path folder = scratch / what;
        const std::uintmax_t fileBytes = WriteFolder(folder, counted, text.unit, count);
        const Run run = RunInChild(folder);
        std::printf("%-22s %-12s %7.0f ms %8.1f MiB %14.2f\n", text.name, what, run.realMs,
                    static_cast<double>(run.peakKiB) / 1024.0,
                    static_cast<double>(run.peakKiB) * 1024.0 / static_cast<double>(fileBytes));
        fs::remove_all(folder);
      }
    }
  } catch (...) {
    fs::remove_all(scratch);
    throw;
  }
  fs::remove_all(scratch);
  return 0;
}
