// The tally run over generated data folders of 100, 10,000, 100,000 and 1,000,000 answer files, against
// the floor of reading the same files whole with plain open/read/close, and against the safe floor: the
// files read as the tally must read them (without blocking or following a link, checked to be a plain
// file), on as many threads as the tally reads with. Also the tally from a script (--tally --json) over
// the same folders. Prints the times, the ratios to both floors and to the window's headless tally, and
// the peak memory of a fresh process doing one run.
//
//   tally_bench [--benchmark_filter=...] [--data=DIR]
//
// The data folders are generated once into a cache folder (DIR, or $XDG_CACHE_HOME/torivo3-bench, or
// ~/.cache/torivo3-bench) and reused by later runs: a million files take minutes to write.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/files.h"
#include "base/folder.h"
#include "bench_data.h"
#include "cli/command_line.h"
#include "cli/script_tally.h"
#include "own_peak_memory.h"
#include "support/scripted_dialogs.h"
#include "tally/answer_files.h"
#include "window/app/session.h"

#ifdef TORIVO_BENCH_QT
#include <QApplication>

#include "qt/form_view.h"
#include "qt/peers.h"
#endif

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kSizes[] = {100, 10000, 100000, 1000000};

fs::path& DataRoot() {
  static fs::path root;
  return root;
}

const bench::DataSet& DataSetOf(std::size_t files) {
  static std::map<std::size_t, bench::DataSet> sets;
  auto it = sets.find(files);
  if (it == sets.end()) it = sets.emplace(files, bench::CachedDataSet(DataRoot(), files)).first;
  return it->second;
}

// The program on headless controls in a start folder, failing loudly on any error box.
struct Program {
  testing_support::ScriptedDialogs dialogs;
  window::Session program{dialogs};
  window::TForm1* form = &program.form();

  explicit Program(const fs::path& startFolder) { fs::current_path(startFolder); }
  void create() {
    program.start();
    if (!dialogs.errors.empty()) throw std::runtime_error("start-up failed");
  }
  void tally() {
    form->Button1->click();
    if (!dialogs.errors.empty()) throw std::runtime_error("the tally failed");
  }
};

void BM_Floor(benchmark::State& state) {
  const bench::DataSet& set = DataSetOf(static_cast<std::size_t>(state.range(0)));
  const std::vector<base::DiskName> names =
      base::ListPlainFiles(base::Folder((set.startFolder / "data").string()), "*.ans");
  fs::current_path(set.startFolder / "data");
  std::vector<char> buffer(65536);
  for (auto _ : state) {
    std::size_t total = 0;
    for (const base::DiskName& name : names) {
      const int fd = ::open(name.bytes().c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) throw std::runtime_error("open failed");
      ssize_t got;
      while ((got = ::read(fd, buffer.data(), buffer.size())) > 0) total += static_cast<std::size_t>(got);
      ::close(fd);
    }
    benchmark::DoNotOptimize(total);
  }
  state.counters["files"] = static_cast<double>(set.files);
}

// Each file as the tally must read it: opened relative to the folder without blocking or following a
// link, checked to be a plain file, read whole by its size, closed.
std::size_t ReadSafely(int folder, const base::DiskName& name, std::string& buffer) {
  const int fd = ::openat(folder, name.bytes().c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("open failed");
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) throw std::runtime_error("not a plain file");
  buffer.resize(static_cast<std::size_t>(info.st_size));
  std::size_t used = 0;
  while (used < buffer.size()) {
    const ssize_t got = ::read(fd, buffer.data() + used, buffer.size() - used);
    if (got <= 0) break;
    used += static_cast<std::size_t>(got);
  }
  ::close(fd);
  return used;
}

// The safe floor on all processors: as many threads as the tally reads with, each reading every n-th file
// safely; the threads are started and joined in every iteration, as the tally's are.
void BM_SafeFloor(benchmark::State& state) {
  const bench::DataSet& set = DataSetOf(static_cast<std::size_t>(state.range(0)));
  const base::Folder folder((set.startFolder / "data").string());
  const std::vector<base::DiskName> names = base::ListPlainFiles(folder, "*.ans");
  const std::size_t lanes = tally::AnswerReadingThreads(names.size());
  for (auto _ : state) {
    std::vector<std::size_t> totals(lanes);
    std::vector<std::thread> threads;
    for (std::size_t lane = 0; lane < lanes; ++lane) {
      threads.emplace_back([&, lane] {
        std::string buffer;
        for (std::size_t k = lane; k < names.size(); k += lanes) {
          totals[lane] += ReadSafely(folder.descriptor(), names[k], buffer);
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
    benchmark::DoNotOptimize(totals.data());
  }
  state.counters["threads"] = static_cast<double>(lanes);
}

void BM_TallyHeadless(benchmark::State& state) {
  const bench::DataSet& set = DataSetOf(static_cast<std::size_t>(state.range(0)));
  Program program(set.startFolder);
  program.create();
  for (auto _ : state) program.tally();
}

// The tally from a script: the same work as the window's tally without its controls, plus the JSON line,
// which is made in full and then dropped.
void BM_TallyScript(benchmark::State& state) {
  const bench::DataSet& set = DataSetOf(static_cast<std::size_t>(state.range(0)));
  const std::string folder = set.startFolder.string();
  const char* arguments[] = {"--tally", "--json", folder.c_str()};
  const cli::CommandLine line = cli::ParseCommandLine(arguments);
  std::ostream nowhere(nullptr);
  for (auto _ : state) {
    if (cli::RunScriptTally(line, nowhere, std::cerr, cli::ReportWriter(), cli::Language::English) != 0) {
      throw std::runtime_error("the script's tally failed");
    }
  }
}

// The same plain-text tally with one cross table of two choice questions after it, against tally_text.
void RunTextTally(benchmark::State& state, std::vector<const char*> options) {
  const bench::DataSet& set = DataSetOf(static_cast<std::size_t>(state.range(0)));
  const std::string folder = set.startFolder.string();
  options.insert(options.begin(), "--tally");
  options.push_back(folder.c_str());
  const cli::CommandLine line = cli::ParseCommandLine(options);
  std::ostream nowhere(nullptr);
  for (auto _ : state) {
    if (cli::RunScriptTally(line, nowhere, std::cerr, cli::ReportWriter(), cli::Language::English) != 0) {
      throw std::runtime_error("the script's tally failed");
    }
  }
}

void BM_TallyText(benchmark::State& state) { RunTextTally(state, {}); }
void BM_TallyTextCross(benchmark::State& state) { RunTextTally(state, {"--cross", "1:2"}); }

#ifdef TORIVO_BENCH_QT
void BM_TallyQt(benchmark::State& state) {
  const bench::DataSet& set = DataSetOf(static_cast<std::size_t>(state.range(0)));
  Program program(set.startFolder);
  qt::FlushQueue queue;
  qt::FormView view(*program.form, queue);
  program.create();
  view.flush();
  view.window()->show();
  QApplication::processEvents();
  for (auto _ : state) {
    program.tally();
    view.flush();                   // the peers apply the run's changes
    QApplication::processEvents();  // and Qt paints, as when the handler returns to the event loop
  }
}
#endif

// Each figure is the median of five repetitions, and the repetitions of the floor and of the runs are
// interleaved, so that the machine's passing load weighs on both alike.
void Register(const char* name, void (*function)(benchmark::State&), std::int64_t files) {
  benchmark::RegisterBenchmark(name, function)
      ->Arg(files)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->MeasureProcessCPUTime()  // the answer files are read on threads of their own
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
}

void RegisterAll() {
  for (std::size_t files : kSizes) {
    const auto n = static_cast<std::int64_t>(files);
    Register("floor", BM_Floor, n);
    Register("safe_floor", BM_SafeFloor, n);
    Register("tally_headless", BM_TallyHeadless, n);
    Register("tally_script", BM_TallyScript, n);
    Register("tally_text", BM_TallyText, n);
    Register("tally_text_cross", BM_TallyTextCross, n);
#ifdef TORIVO_BENCH_QT
    Register("tally_qt", BM_TallyQt, n);
#endif
  }
}

// Keeps every run's real time per iteration for the ratios.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (!run.error_occurred && run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        times[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
        cpuTimes[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;     // "name/files": the median real time, in milliseconds
  std::map<std::string, double> cpuTimes;  // the same for the processor time
};

// One tally in a fresh process (this program, re-run), so that its peak memory is the run's own.
long PeakMemoryKiB(const fs::path& startFolder, bool withQt) {
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  const std::string command = "'" + self + "' '--one-tally=" + startFolder.string() + "'" + (withQt ? " --qt" : "");
  std::FILE* child = ::popen(command.c_str(), "r");
  if (child == nullptr) return -1;
  long kib = -1;
  if (std::fscanf(child, "%ld", &kib) != 1) kib = -1;
  return ::pclose(child) == 0 ? kib : -1;
}

int OneTally(const fs::path& startFolder, bool withQt, int argc, char** argv) {
  Program program(startFolder);
#ifdef TORIVO_BENCH_QT
  if (withQt) {
    QApplication qtApplication(argc, argv);
    qt::FlushQueue queue;
    qt::FormView view(*program.form, queue);
    program.create();
    view.flush();
    view.window()->show();
    program.tally();
    view.flush();
    QApplication::processEvents();
    std::printf("%ld\n", bench::OwnPeakMemoryKiB());
    return 0;
  }
#else
  (void)withQt;
  (void)argc;
  (void)argv;
#endif
  program.create();
  program.tally();
  std::printf("%ld\n", bench::OwnPeakMemoryKiB());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--one-tally=", 12) == 0) {
      const bool withQt = i + 1 < argc && std::strcmp(argv[i + 1], "--qt") == 0;
      return OneTally(argv[i] + 12, withQt, argc, argv);
    }
  }
  DataRoot() = bench::DefaultCacheFolder();
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--data=", 7) == 0) DataRoot() = fs::absolute(argv[i] + 7);
  }
  fs::create_directories(DataRoot());

#ifdef TORIVO_BENCH_QT
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication qtApplication(argc, argv);
#endif
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave.data());
  int argCount = static_cast<int>(args.size());
  benchmark::Initialize(&argCount, args.data());
  RegisterAll();
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  // Real time is what the user waits for; processor time (of all the process's threads) shows the work done,
  // which a busy machine does not change.
  std::printf("\nmedian real time (processor time) in ms, and the ratios to the floor:\n");
  std::printf("%8s %18s %18s %18s %14s %14s\n", "files", "(3) floor", "(1) headless", "(2) with Qt", "(1)/(3)",
              "(2)/(3)");
  std::size_t largest = 0;
  for (std::size_t files : kSizes) {
    const std::string suffix = std::string("/").append(std::to_string(files));
    auto time = [&](const std::map<std::string, double>& from, const char* name) {
      auto it = from.find(name + suffix);
      return it == from.end() ? -1.0 : it->second;
    };
    auto cell = [&](const char* name) {
      char text[40] = "-";
      const double real = time(reporter.times, name), cpu = time(reporter.cpuTimes, name);
      if (real > 0) std::snprintf(text, sizeof text, "%.1f (%.1f)", real, cpu);
      return std::string(text);
    };
    auto ratio = [&](const char* name) {
      char text[40] = "-";
      const double real = time(reporter.times, name), cpu = time(reporter.cpuTimes, name);
      const double floorReal = time(reporter.times, "floor"), floorCpu = time(reporter.cpuTimes, "floor");
      if (real > 0 && floorReal > 0) std::snprintf(text, sizeof text, "%.2f (%.2f)", real / floorReal, cpu / floorCpu);
      return std::string(text);
    };
    if (time(reporter.times, "floor") <= 0) continue;
    largest = files;
    std::printf("%8zu %18s %18s %18s %14s %14s\n", files, cell("floor").c_str(), cell("tally_headless").c_str(),
                cell("tally_qt").c_str(), ratio("tally_headless").c_str(), ratio("tally_qt").c_str());
  }

  std::printf("\nthe tally from a script (4) against the window's headless tally (1), real time (processor time):\n");
  std::printf("%8s %18s %18s %14s\n", "files", "(1) headless", "(4) script", "(4)/(1)");
  for (std::size_t files : kSizes) {
    const std::string suffix = std::string("/").append(std::to_string(files));
    const auto find = [&](const std::map<std::string, double>& from, const char* name) {
      auto it = from.find(name + suffix);
      return it == from.end() ? -1.0 : it->second;
    };
    const double window = find(reporter.times, "tally_headless"), script = find(reporter.times, "tally_script");
    const double windowCpu = find(reporter.cpuTimes, "tally_headless");
    const double scriptCpu = find(reporter.cpuTimes, "tally_script");
    if (window <= 0 || script <= 0) continue;
    std::printf("%8zu %8.1f (%7.1f) %8.1f (%7.1f) %6.2f (%5.2f)\n", files, window, windowCpu, script, scriptCpu,
                script / window, scriptCpu / windowCpu);
  }

  std::printf("\nagainst the safe floor on all processors (5), real time (processor time):\n");
  std::printf("%8s %18s %14s %14s %14s\n", "files", "(5) safe floor", "(1)/(5)", "(2)/(5)", "(4)/(5)");
  for (std::size_t files : kSizes) {
    const std::string suffix = std::string("/").append(std::to_string(files));
    const auto find = [&](const std::map<std::string, double>& from, const std::string& name) {
      auto it = from.find(name + suffix);
      return it == from.end() ? -1.0 : it->second;
    };
    const double floorReal = find(reporter.times, "safe_floor"), floorCpu = find(reporter.cpuTimes, "safe_floor");
    if (floorReal <= 0) continue;
    auto ratio = [&](const char* name) {
      char text[40] = "-";
      const double real = find(reporter.times, name), cpu = find(reporter.cpuTimes, name);
      if (real > 0) std::snprintf(text, sizeof text, "%.2f (%.2f)", real / floorReal, cpu / floorCpu);
      return std::string(text);
    };
    char floorCell[40];
    std::snprintf(floorCell, sizeof floorCell, "%.1f (%.1f)", floorReal, floorCpu);
    std::printf("%8zu %18s %14s %14s %14s\n", files, floorCell, ratio("tally_headless").c_str(),
                ratio("tally_qt").c_str(), ratio("tally_script").c_str());
  }

  // One cross table after the plain-text tally: its cost against the tally alone.
  std::printf("\n--tally and --tally --cross 1:2 (plain text), real time in ms:\n");
  std::printf("%8s %14s %14s %10s\n", "files", "--tally", "--cross 1:2", "ratio");
  for (std::size_t files : kSizes) {
    const std::string suffix = std::string("/").append(std::to_string(files));
    const auto plain = reporter.times.find("tally_text" + suffix);
    const auto crossed = reporter.times.find("tally_text_cross" + suffix);
    if (plain == reporter.times.end() || crossed == reporter.times.end()) continue;
    std::printf("%8zu %14.1f %14.1f %10.3f\n", files, plain->second, crossed->second, crossed->second / plain->second);
  }

  // The peak memory of one run over the largest folder measured.
  if (largest != 0) {
    const bench::DataSet& set = DataSetOf(largest);
    const double answerMiB = static_cast<double>(set.answerBytes) / (1024.0 * 1024.0);
    std::printf("\npeak memory of one run over %zu files (answer files %.1f MiB; 1.5 x that + 64 MiB = %.1f MiB):\n",
                largest, answerMiB, 1.5 * answerMiB + 64);
    std::printf("  headless: %.1f MiB\n", static_cast<double>(PeakMemoryKiB(set.startFolder, false)) / 1024.0);
#ifdef TORIVO_BENCH_QT
    std::printf("  with Qt:  %.1f MiB\n", static_cast<double>(PeakMemoryKiB(set.startFolder, true)) / 1024.0);
#endif
  }

  return 0;
}
