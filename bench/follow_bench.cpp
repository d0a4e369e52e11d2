// Following the data folder: the time from an answer file's arrival in the folder (moved in whole, as the
// answer writer does) to the window showing it, the real window on Qt's offscreen platform with the
// system's change notices, for data folders of 40 and 10,000 answer files. Prints the median, the fastest
// and the slowest of a number of arrivals. The time includes the quiet moment the window waits for further
// changes (FolderFollower::kQuiet) before it tallies.
//
//   follow_bench
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/folder.h"
#include "bench_data.h"
#include "qt/display.h"
#include "qt/form_view.h"
#include "qt/peers.h"
#include "qt/qt_folder_watch.h"
#include "support/scratch_folder.h"
#include "support/scripted_dialogs.h"
#include "tally/figures.h"
#include "tally/folder_tally.h"
#include "window/app/session.h"

namespace {

namespace fs = std::filesystem;

// Runs the event loop until the window's summary shows `wanted`; false after 10 s.
bool ShowsSoon(qt::FormView& view, const window::TForm1& form, const QString& wanted) {
  QElapsedTimer clock;
  clock.start();
  auto* summary = dynamic_cast<qt::LabelWidget*>(view.widgetOf(form.LblSum));
  while (summary->text() != wanted && clock.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 5);
  return summary->text() == wanted;
}

void Measure(std::size_t files, int arrivals) {
  const testing_support::ScratchFolder root;
  const bench::DataSet set = bench::GenerateDataSet(root.path(), files);
  fs::current_path(set.startFolder);
  testing_support::ScriptedDialogs dialogs;
  window::Session program(dialogs);
  qt::FlushQueue queue;
  qt::FormView view(program.form(), queue);
  qt::QtFolderWatch watch;
  program.form().setFolderWatch(&watch);
  program.start();
  view.open();
  program.form().setFollowing(true);
  const fs::path data = set.startFolder / "data";
  fs::path sample;
  for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
    if (entry.path().extension() == ".ans") sample = entry.path();
  }
  std::size_t respondents = files;
  if (!ShowsSoon(view, program.form(), qt::DisplayText(tally::RespondentsText(respondents)))) {
    std::fprintf(stderr, "the first tally did not show\n");
    return;
  }
  std::vector<double> times;
  for (int i = 0; i < arrivals; ++i) {
    QApplication::processEvents();
    const fs::path scratch = data / (".arriving" + std::to_string(i));
    fs::copy_file(sample, scratch);
    QElapsedTimer clock;
    clock.start();
    fs::rename(scratch, data / ("zz-arrived-" + std::to_string(i) + ".ans"));
    ++respondents;
    if (!ShowsSoon(view, program.form(), qt::DisplayText(tally::RespondentsText(respondents)))) {
      std::fprintf(stderr, "arrival %d did not show\n", i);
      return;
    }
    times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
  }
  std::sort(times.begin(), times.end());
  // What the periodic look costs while nothing changes: the same listing and stamps the follower takes.
  const base::Folder folder(data.string());
  QElapsedTimer lookClock;
  lookClock.start();
  constexpr int kLooks = 20;
  for (int i = 0; i < kLooks; ++i) {
    for (const base::DiskName& name : tally::AnswerFileNames(folder))
      (void)base::StampOfPlainFile(folder, name.bytes());
  }
  const double lookMs = static_cast<double>(lookClock.nsecsElapsed()) / 1e6 / kLooks;
  std::printf(
      "%6zu answer files: arrival to window median %7.1f ms  (fastest %7.1f, slowest %7.1f, %d arrivals); one look "
      "%.2f ms\n",
      files, times[times.size() / 2], times.front(), times.back(), arrivals, lookMs);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  Measure(40, 15);
  Measure(10000, 9);
  return 0;
}
