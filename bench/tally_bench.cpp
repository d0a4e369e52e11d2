// The tally run over generated data folders of 100, 10,000 and 100,000 answer files, against the floor of
// reading the same files whole with plain open/read/close. Prints the times, the ratios to the floor and
// the peak memory of a fresh process doing one run.
//
//   tally_bench [--benchmark_filter=...] [--keep-data=DIR]
//
// The data folders are generated below a temporary folder (or DIR, kept for the next run).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/form1.h"
#include "bench_data.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fixed_texts.h"

#ifdef TORIVO_BENCH_QT
#include <QApplication>

#include "qt/form_view.h"
#include "qt/peers.h"
#endif

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kSizes[] = {100, 10000, 100000};

fs::path& DataRoot() {
  static fs::path root;
  return root;
}
bool keepData = false;

const bench::DataSet& DataSetOf(std::size_t files) {
  static std::map<std::size_t, bench::DataSet> sets;
  auto it = sets.find(files);
  if (it == sets.end()) {
    const fs::path start = DataRoot() / ("start-" + std::to_string(files));
    bench::DataSet set;
    if (keepData && fs::exists(start / "data" / "data0.txt")) {
      set.startFolder = start;
      set.files = files;
      for (const auto& entry : fs::directory_iterator(start / "data")) {
        if (entry.path().extension() == ".ans") set.answerBytes += entry.file_size();
      }
    } else {
      set = bench::GenerateDataSet(DataRoot(), files);
    }
    it = sets.emplace(files, set).first;
  }
  return it->second;
}

// The program's window on headless controls, created in a start folder as at start-up.
struct Program {
  platform::ScriptedDialogs dialogs;
  platform::Application application{dialogs};
  app::AppState state;
  std::unique_ptr<app::TForm1> form;

  explicit Program(const fs::path& startFolder) {
    fs::current_path(startFolder);
    application.setTitle(platform::Bytes(texts::kAppTitle));
    form = std::make_unique<app::TForm1>(state, application);
  }
  void create() {
    form->create();
    if (!dialogs.errors.empty()) throw std::runtime_error("start-up failed");
  }
  void tally() {
    form->Button1->click();
    if (!dialogs.errors.empty()) throw std::runtime_error("the tally failed");
  }
};

void BM_Floor(benchmark::State& state) {
  const bench::DataSet& set = DataSetOf(static_cast<std::size_t>(state.range(0)));
  const std::vector<platform::Bytes> names = platform::ListPlainFiles((set.startFolder / "data").string(), "*.ans");
  fs::current_path(set.startFolder / "data");
  std::vector<char> buffer(65536);
  for (auto _ : state) {
    std::size_t total = 0;
    for (const platform::Bytes& name : names) {
      const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) throw std::runtime_error("open failed");
      ssize_t got;
      while ((got = ::read(fd, buffer.data(), buffer.size())) > 0) total += static_cast<std::size_t>(got);
      ::close(fd);
    }
    benchmark::DoNotOptimize(total);
  }
  state.counters["files"] = static_cast<double>(set.files);
}

void BM_TallyHeadless(benchmark::State& state) {
  const bench::DataSet& set = DataSetOf(static_cast<std::size_t>(state.range(0)));
  Program program(set.startFolder);
  program.create();
  for (auto _ : state) program.tally();
}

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

void RegisterAll() {
  for (std::size_t files : kSizes) {
    const auto n = static_cast<std::int64_t>(files);
    benchmark::RegisterBenchmark("floor", BM_Floor)->Arg(n)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("tally_headless", BM_TallyHeadless)->Arg(n)->Unit(benchmark::kMillisecond)->UseRealTime();
#ifdef TORIVO_BENCH_QT
    benchmark::RegisterBenchmark("tally_qt", BM_TallyQt)->Arg(n)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif
  }
}

// Keeps every run's real time per iteration for the ratios.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (!run.error_occurred && run.iterations > 0) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;  // in the run's unit (milliseconds)
};

// One tally in a fresh process (this program, re-run), so that its peak memory is the run's own.
long PeakMemoryKiB(const fs::path& startFolder, bool withQt) {
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  std::vector<std::string> args = {self, "--one-tally=" + startFolder.string()};
  if (withQt) args.push_back("--qt");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss;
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
    return 0;
  }
#else
  (void)withQt;
  (void)argc;
  (void)argv;
#endif
  program.create();
  program.tally();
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
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--keep-data=", 12) == 0) {
      DataRoot() = fs::absolute(argv[i] + 12);
      keepData = true;
      fs::create_directories(DataRoot());
    }
  }
  if (!keepData) {
    std::string pattern = (fs::temp_directory_path() / "torivo-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return 1;
    DataRoot() = pattern;
  }

#ifdef TORIVO_BENCH_QT
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication qtApplication(argc, argv);
#endif
  benchmark::Initialize(&argc, argv);
  RegisterAll();
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\n%10s %12s %12s %12s %10s %10s\n", "files", "floor ms", "headless ms", "qt ms", "(1)/(3)", "(2)/(3)");
  std::size_t largest = 0;
  for (std::size_t files : kSizes) {
    const std::string suffix = "/" + std::to_string(files) + "/real_time";
    auto time = [&](const char* name) {
      auto it = reporter.times.find(name + suffix);
      return it == reporter.times.end() ? -1.0 : it->second;
    };
    const double floor = time("floor"), headless = time("tally_headless"), withQt = time("tally_qt");
    if (floor <= 0) continue;
    largest = files;
    char qtRatio[16] = "-";
    if (withQt > 0) std::snprintf(qtRatio, sizeof qtRatio, "%.2f", withQt / floor);
    std::printf("%10zu %12.1f %12.1f %12.1f %10.2f %10s\n", files, floor, headless, withQt, headless / floor, qtRatio);
  }

  // The peak memory of one run over the largest folder measured.
  if (largest != 0) {
    const bench::DataSet& set = DataSetOf(largest);
    const double answerMiB = static_cast<double>(set.answerBytes) / (1024.0 * 1024.0);
    std::printf("\npeak memory of one run over %zu files (answer files %.1f MiB; 3 x that + 100 MiB = %.1f MiB):\n",
                largest, answerMiB, 3 * answerMiB + 100);
    std::printf("  headless: %.1f MiB\n", static_cast<double>(PeakMemoryKiB(set.startFolder, false)) / 1024.0);
#ifdef TORIVO_BENCH_QT
    std::printf("  with Qt:  %.1f MiB\n", static_cast<double>(PeakMemoryKiB(set.startFolder, true)) / 1024.0);
#endif
  }

  fs::current_path(fs::temp_directory_path());
  if (!keepData) fs::remove_all(DataRoot());
  return 0;
}
