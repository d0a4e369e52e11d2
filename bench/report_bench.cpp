// The report's time and size for a tally of 1,000 and 10,000 respondents (ten questions, three of them free
// text, whose answers all go into the report): the summary from the answer files, the PDF made in memory, and
// the PDF written to a file. Prints the figures; nothing passes or fails.
//
//   report_bench [--benchmark_filter=...] [--data=DIR]
//
// The data folders are generated into DIR (default: a temporary folder, removed afterwards).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QDateTime>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench_data.h"
#include "report/report_pdf.h"
#include "support/folder_summary.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kSizes[] = {1000, 10000};

fs::path& DataRoot() {
  static fs::path root;
  return root;
}

const bench::DataSet& DataSetOf(std::size_t files) {
  static std::map<std::size_t, bench::DataSet> sets;
  auto it = sets.find(files);
  if (it == sets.end()) it = sets.emplace(files, bench::GenerateDataSet(DataRoot(), files)).first;
  return it->second;
}

const tally::ResultFigures& SummaryOf(std::size_t files) {
  static std::map<std::size_t, tally::ResultFigures> summaries;
  auto it = summaries.find(files);
  if (it == summaries.end()) {
    it = summaries.emplace(files, testing_support::SummarizeFolder(DataSetOf(files).startFolder)).first;
  }
  return it->second;
}

std::size_t AnswersOf(const tally::ResultFigures& summary) {
  std::size_t answers = 0;
  for (const tally::QuestionFigures& question : summary.questions) answers += question.answers.size();
  return answers;
}

// The pages of a PDF as Qt writes it: one "/Type /Page" object each (the tree is "/Type /Pages").
std::size_t PagesOf(const QByteArray& pdf) {
  std::size_t pages = 0;
  for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1)) {
    if (at + 11 >= pdf.size() || pdf[at + 11] != 's') ++pages;
  }
  return pages;
}

const std::chrono::system_clock::time_point kTalliedAt = std::chrono::system_clock::now();

void BM_Summary(benchmark::State& state) {
  const bench::DataSet& set = DataSetOf(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(testing_support::SummarizeFolder(set.startFolder));
}

void BM_ReportInMemory(benchmark::State& state) {
  const tally::ResultFigures& summary = SummaryOf(static_cast<std::size_t>(state.range(0)));
  QByteArray pdf;
  for (auto _ : state) pdf = report::ReportPdf({summary, kTalliedAt});
  state.counters["answers"] = static_cast<double>(AnswersOf(summary));
  state.counters["pages"] = static_cast<double>(PagesOf(pdf));
  state.counters["KiB"] = static_cast<double>(pdf.size()) / 1024.0;
}

void BM_ReportToFile(benchmark::State& state) {
  const std::size_t files = static_cast<std::size_t>(state.range(0));
  const tally::ResultFigures& summary = SummaryOf(files);
  const fs::path path = DataSetOf(files).startFolder / "report.pdf";
  for (auto _ : state) report::WriteReportPdf(path.string(), {summary, kTalliedAt});
  state.counters["KiB"] = static_cast<double>(fs::file_size(path)) / 1024.0;
}

void Register(const char* name, void (*function)(benchmark::State&), std::size_t files) {
  benchmark::RegisterBenchmark(name, function)
      ->Arg(static_cast<std::int64_t>(files))
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication application(argc, argv);
  bool temporary = true;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--data=", 7) == 0) {
      DataRoot() = fs::absolute(argv[i] + 7);
      temporary = false;
    }
  }
  if (temporary) DataRoot() = fs::temp_directory_path() / ("torivo3-report-bench-" + std::to_string(::getpid()));
  fs::create_directories(DataRoot());

  benchmark::Initialize(&argc, argv);
  for (std::size_t files : kSizes) {
    Register("summary", BM_Summary, files);
    Register("report_in_memory", BM_ReportInMemory, files);
    Register("report_to_file", BM_ReportToFile, files);
  }
  benchmark::RunSpecifiedBenchmarks();
  if (temporary) fs::remove_all(DataRoot());
  return 0;
}
