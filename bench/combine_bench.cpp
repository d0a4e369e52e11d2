// The folders' total against the plain tally: `--tally` of one generated folder against `--tally --combine`
// of the same folder (the total then repeats its figures, row by row with the folder's), both printing
// plain text into a stream that drops it. The medians of interleaved runs and the ratio.
//
//   combine_bench [--files=N] [--runs=N] [--data=DIR]
//
// The folder (1,000,000 answer files unless told) is generated once into DIR, or
// $XDG_CACHE_HOME/torivo3-bench, or ~/.cache/torivo3-bench, as tally_bench generates it, and reused.
#include <algorithm>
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

#include "bench_data.h"
#include "cli/command_line.h"
#include "cli/script_tally.h"

namespace fs = std::filesystem;

namespace {

fs::path CacheFolder() {
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && *cache != '\0') {
    return fs::path(cache) / "torivo3-bench";
  }
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr ? home : "/tmp") / ".cache" / "torivo3-bench";
}

// The data set of tally_bench: complete once its marker is written.
fs::path DataSet(const fs::path& root, std::size_t files) {
  const fs::path start = root / ("start-" + std::to_string(files));
  std::uintmax_t bytes = 0;
  if (std::ifstream marker(start / "generated"); marker >> bytes) return start;
  std::fprintf(stderr, "generating %zu answer files in %s\n", files, start.c_str());
  fs::remove_all(start);
  const bench::DataSet set = bench::GenerateDataSet(root, files);
  std::ofstream(start / "generated") << set.answerBytes << '\n';
  return set.startFolder;
}

double SecondsOf(const std::vector<const char*>& arguments) {
  const cli::CommandLine line = cli::ParseCommandLine(arguments);
  std::ostream nowhere(nullptr);
  const auto start = std::chrono::steady_clock::now();
  if (cli::RunScriptTally(line, nowhere, std::cerr, cli::ReportWriter(), cli::Language::English) != 0) {
    throw std::runtime_error("the script's tally failed");
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t files = 1000000;
  int runs = 5;
  fs::path root = CacheFolder();
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--files=", 8) == 0) files = std::stoul(argv[i] + 8);
    if (std::strncmp(argv[i], "--runs=", 7) == 0) runs = std::max(1, std::atoi(argv[i] + 7));
    if (std::strncmp(argv[i], "--data=", 7) == 0) root = fs::absolute(argv[i] + 7);
  }
  fs::create_directories(root);
  const std::string folder = DataSet(root, files).string();
  std::vector<double> plain;
  std::vector<double> combined;
  SecondsOf({"--tally", folder.c_str()});  // the files into the page cache
  for (int run = 0; run < runs; ++run) {
    plain.push_back(SecondsOf({"--tally", folder.c_str()}));
    combined.push_back(SecondsOf({"--tally", "--combine", folder.c_str()}));
  }
  const double plainMedian = Median(plain);
  const double combinedMedian = Median(combined);
  std::printf("respondents        %zu\n", files);
  std::printf("--tally            %.3f s (median of %d)\n", plainMedian, runs);
  std::printf("--tally --combine  %.3f s (median of %d)\n", combinedMedian, runs);
  std::printf("ratio              %+.1f %%\n", (combinedMedian / plainMedian - 1) * 100);
  return 0;
}
