#pragma once
// Generated survey folders for the benchmarks: a start folder with data/data0.txt (ten questions of all
// three kinds) and a number of answer files as the answering program writes them.
#include <cstdint>
#include <filesystem>
#include <string>

namespace bench {

struct DataSet {
  std::filesystem::path startFolder;  // holds data/
  std::size_t files = 0;
  std::uintmax_t answerBytes = 0;  // total size of the answer files
};

// Writes a start folder with `files` answer files below `root`.
DataSet GenerateDataSet(const std::filesystem::path& root, std::size_t files);

// The benchmarks' cache of generated folders: $XDG_CACHE_HOME/torivo3-bench, or ~/.cache/torivo3-bench.
std::filesystem::path DefaultCacheFolder();

// The start folder with `files` answer files below `root`, generated there unless an earlier run left it
// complete: a million files take minutes to write, so the folders are reused.
DataSet CachedDataSet(const std::filesystem::path& root, std::size_t files);

}  // namespace bench
