// The tally run: the folder's one tally, shown on the window as it goes: the file list lists the answer files
// and selects each in turn, the panels show the counts, bars and answers, the summary what was read or where
// the run stopped.
#include <chrono>
#include <optional>

#include "base/files.h"
#include "tally/figures.h"
#include "tally/folder_tally.h"
#include "tally/notice_texts.h"
#include "tally/read_ledger.h"
#include "window/app/answer_listing.h"
#include "window/app/form1.h"
#include "window/app/stopped_summary.h"
#include "window/app/tally_display.h"
#include "window/app/window_texts.h"

namespace window {

namespace {

// What the window does with each step of the tally.
class TallyOnWindow final : public tally::TallyObserver {
 public:
  TallyOnWindow(TForm1& form, TallyDisplay& display, const survey::SurveyFolder& folder)
      : form_(form), display_(display), folder_(folder) {}

  // The answer files read, each as the read saw it: once the results file holds them, the ones that may be
  // deleted.
  std::optional<tally::ReadLedger> tallied;

  void listed(const std::shared_ptr<const base::Folder>& data, const std::vector<base::DiskName>& names) override {
    ShowAnswerFiles(*form_.FileListBox1, data, names);
    form_.LblSum->setText(tally::RespondentsText(names.size()));
    tallied.emplace(data->identity(), names.size());
  }
  void reading(std::size_t index) override { form_.FileListBox1->select(static_cast<int>(index)); }
  void read(std::size_t index, const base::FileStamp& stamp) override {
    tallied->add(form_.FileListBox1->item(index), stamp);
  }
  void walked(const tally::ResultFigures& result) override {
    display_.show(result);
    base::EnterFolder(folder_.start());  // as the window always has; the results file goes by the open folder
  }
  void stopped(const tally::ResultFigures& soFar, const tally::TallyStop& where) override {
    using Step = tally::TallyStop::Step;
    if (where.step == Step::AnswerFile) {
      // A run stopped by a bad value or an unreadable file still shows what it gathered. The summary no
      // longer claims every file: it names the one that stopped the run.
      display_.show(soFar);
      form_.LblSum->setText(StoppedSummary(form_, form_.FileListBox1->item(where.answerFile)));
    } else if (where.step == Step::ResultsFile) {
      // Every file was tallied, but no results file holds the answers: the summary says so, and none of the
      // files may be deleted on the strength of this run.
      form_.LblSum->setText(Bytes(texts::kResultsUnsaved));
      form_.state.lastTally.reset();
      form_.state.lastResultsUnsaved = true;
    }
  }

 private:
  TForm1& form_;
  TallyDisplay& display_;
  const survey::SurveyFolder& folder_;
};

}  // namespace

void TForm1::Button1Click() {
  const survey::SurveyFolder& folder = StartFolderOf(state);  // refuses before anything changes when unknown
  TallyDisplay display(*this);  // widths, earlier counts, bars and answers cleared, count labels shown
  keepDocument(std::nullopt);   // the earlier tally's document no longer matches what the window shows

  TallyOnWindow onWindow(*this, display, folder);
  tally::TallyOutcome tallied = tally::TallyFolder(folder, state.survey, state.RespondentTable, onWindow);

  onWindow.tallied->setResultsFile(tallied.resultsFile);
  state.lastTally = std::move(onWindow.tallied);
  state.lastResultsUnsaved = false;
  if (enlargedViewShowing()) Button6Click();
  // Only a run that ends without an error box leaves every view with whole totals: one stopped early leaves
  // partial ones, and one stopped at the results file an enlarged panel not yet redrawn.
  keepDocument(tally::ResultDocument{std::move(tallied.figures), std::chrono::system_clock::now()});
  if (tallied.resultsKept && follower_.tells(Bytes(tally::texts::kResultsKept)))
    application.dialogs().showInformation(application.title(), Bytes(tally::texts::kResultsKept));
  const Utf8Notice answersNotice(std::move(tallied.answersSavedAsUtf8));
  if (answersNotice.noted() && follower_.tells(answersNotice.text())) answersNotice.show(application);
}

}  // namespace window
