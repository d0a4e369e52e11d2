// The workbook's cost beside the tally's: the tally from a script over the benchmarks' folder of 100,000
// respondents, alone (--tally) and with the workbook (--tally --xlsx FILE). Each run is a fresh process,
// so that its peak memory (VmHWM) is the run's own; the runs of the two alternate, so that the machine's
// passing load weighs on both alike. Prints the median real and processor time of the runs, the peak
// memory, the workbook's size and the ratios of the two.
//
//   workbook_bench [--data=DIR] [--files=N] [--runs=N]
//
// The folder is the one tally_bench generates and keeps in its cache folder (DIR, or
// $XDG_CACHE_HOME/torivo3-bench, or ~/.cache/torivo3-bench); it is generated there when missing.
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_data.h"
#include "cli/command_line.h"
#include "cli/script_tally.h"
#include "own_peak_memory.h"

namespace {

namespace fs = std::filesystem;

// What one run in its own process took.
struct Run {
  double realMs = 0;
  double cpuMs = 0;  // of all the process's threads: the answer files are read on threads of their own
  long peakKiB = 0;
};

double CpuMs() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The child's part: one script tally of `folder`, with the workbook written to `workbook` unless it is
// empty. Prints "real-ms cpu-ms peak-KiB".
int OneRun(const std::string& folder, const std::string& workbook) {
  std::vector<const char*> arguments = {"--tally"};
  if (!workbook.empty()) {
    arguments.push_back("--xlsx");
    arguments.push_back(workbook.c_str());
  }
  arguments.push_back(folder.c_str());
  const cli::CommandLine line = cli::ParseCommandLine(arguments);
  std::ostream nowhere(nullptr);
  const double cpuBefore = CpuMs();
  const auto started = std::chrono::steady_clock::now();
  const int code = cli::RunScriptTally(line, nowhere, std::cerr, cli::ReportWriter(), cli::Language::English);
  const std::chrono::duration<double, std::milli> real = std::chrono::steady_clock::now() - started;
  if (code != 0) return code;
  std::printf("%.1f %.1f %ld\n", real.count(), CpuMs() - cpuBefore, bench::OwnPeakMemoryKiB());
  return 0;
}

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

Run RunInChild(const fs::path& folder, const fs::path& workbook) {
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  const std::string command = Quoted(self) + " --one-run " + Quoted(folder.string()) + " " + Quoted(workbook.string());
  std::FILE* child = ::popen(command.c_str(), "r");
  if (child == nullptr) throw std::runtime_error("cannot start " + self);
  Run run;
  const bool read = std::fscanf(child, "%lf %lf %ld", &run.realMs, &run.cpuMs, &run.peakKiB) == 3;
  if (::pclose(child) != 0 || !read) throw std::runtime_error("a run failed: " + command);
  return run;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Figures {
  double realMs, cpuMs, peakMiB;
};

Figures MediansOf(const std::vector<Run>& runs) {
  std::vector<double> real, cpu, peak;
  for (const Run& run : runs) {
    real.push_back(run.realMs);
    cpu.push_back(run.cpuMs);
    peak.push_back(static_cast<double>(run.peakKiB) / 1024.0);
  }
  return {Median(real), Median(cpu), Median(peak)};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--one-run") == 0) return OneRun(argv[2], argv[3]);

  fs::path dataRoot = bench::DefaultCacheFolder();
  std::size_t files = 100000;
  int runs = 5;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--data=", 7) == 0) {
      dataRoot = fs::absolute(argv[i] + 7);
    } else if (std::strncmp(argv[i], "--files=", 8) == 0) {
      files = std::strtoul(argv[i] + 8, nullptr, 10);
    } else if (std::strncmp(argv[i], "--runs=", 7) == 0) {
      runs = std::max(1, std::atoi(argv[i] + 7));
    } else {
      std::fprintf(stderr, "usage: %s [--data=DIR] [--files=N] [--runs=N]\n", argv[0]);
      return 2;
    }
  }
  fs::create_directories(dataRoot);
  const bench::DataSet set = bench::CachedDataSet(dataRoot, files);

  // The workbook goes into a scratch folder of its own, removed afterwards; the results file into the
  // start folder, as every tally writes it.
  std::string scratchName = (fs::temp_directory_path() / "torivo-workbook-bench-XXXXXX").string();
  if (::mkdtemp(scratchName.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder");
  const fs::path scratch = scratchName;
  const fs::path workbook = scratch / "workbook.xlsx";

  std::vector<Run> tallyRuns, workbookRuns;
  std::uintmax_t workbookBytes = 0;
  try {
    for (int i = 0; i < runs; ++i) {
      tallyRuns.push_back(RunInChild(set.startFolder, ""));
      workbookRuns.push_back(RunInChild(set.startFolder, workbook));
      workbookBytes = fs::file_size(workbook);
      fs::remove(workbook);
    }
  } catch (...) {
    fs::remove_all(scratch);
    throw;
  }
  fs::remove_all(scratch);

  const Figures tally = MediansOf(tallyRuns), both = MediansOf(workbookRuns);
  std::printf("%zu respondents (answer files %.1f MiB), medians of %d runs each, one process a run:\n", set.files,
              static_cast<double>(set.answerBytes) / (1024.0 * 1024.0), runs);
  std::printf("%-26s %12s %16s %12s\n", "", "real time", "processor time", "peak memory");
  std::printf("%-26s %9.0f ms %13.0f ms %8.1f MiB\n", "tally (--tally)", tally.realMs, tally.cpuMs, tally.peakMiB);
  std::printf("%-26s %9.0f ms %13.0f ms %8.1f MiB\n", "tally + workbook (--xlsx)", both.realMs, both.cpuMs,
              both.peakMiB);
  std::printf("%-26s %9.0f ms %13.0f ms %8.1f MiB\n", "the workbook's share", both.realMs - tally.realMs,
              both.cpuMs - tally.cpuMs, both.peakMiB - tally.peakMiB);
  std::printf("tally + workbook / tally: time %.2f, peak memory %.2f (target: a few seconds, memory under 2)\n",
              both.realMs / tally.realMs, both.peakMiB / tally.peakMiB);
  std::printf("workbook: %.1f MiB\n", static_cast<double>(workbookBytes) / (1024.0 * 1024.0));
  return 0;
}
