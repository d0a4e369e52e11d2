// The tally run: counts every answer file's choices onto the question panels, gathers the free-text
// answers, fills the respondent table and writes the results file.
#include <chrono>

#include "app/answer_listing.h"
#include "app/form1.h"
#include "app/stopped_summary.h"
#include "app/tally_display.h"
#include "app/window_texts.h"
#include "base/encoding_guess.h"
#include "base/files.h"
#include "base/text.h"
#include "tally/answer_files.h"
#include "tally/answer_walk.h"
#include "tally/figures.h"
#include "tally/notice_texts.h"
#include "tally/results_file.h"
#include "tally/tallied_files.h"
#include "tally/tally_run.h"
#include "tally/tally_summary.h"

namespace window {

void TForm1::Button1Click() {
  const survey::SurveyFolder& folder = StartFolderOf(state);  // refuses before anything changes when unknown
  TallyDisplay display(*this);  // widths, earlier counts, bars and answers cleared, count labels shown
  offerReport(std::nullopt);    // the earlier tally's report no longer matches what the window shows

  const std::size_t files = ListAnswerFiles(*FileListBox1, folder);
  LblSum->setText(tally::RespondentsText(files));

  state.RespondentTable.clear(files);
  tally::TallyRun run(state.RespondentTable);
  tally::TalliedFiles read(FileListBox1->directory()->identity(), files);
  Utf8Notice savedAsUtf8;  // answer files saved as UTF-8, told of once the run is through
  std::size_t r = 0;
  try {
    // The files are read by their names in the data folder just listed, whatever becomes of the working
    // directory.
    tally::AnswerFileReader reader(FileListBox1->directory(), FileListBox1->items());
    for (; r < files; ++r) {
      FileListBox1->select(static_cast<int>(r));
      std::string& contents = reader.next();
      read.add(FileListBox1->item(r), reader.stamp());
      if (base::IsUtf8RatherThanCp932(contents)) savedAsUtf8.add(FileListBox1->item(r));
      run.startRow();
      tally::WalkAnswerContents(contents, run);
    }
  } catch (...) {
    // A run stopped by a bad value or an unreadable file still shows what it gathered: each panel's totals
    // as of its last complete section, and the answers before the error. The summary no longer claims
    // every file: it names the one that stopped the run.
    display.show(run);
    LblSum->setText(StoppedSummary(*this, FileListBox1->item(r)));
    throw;
  }
  display.show(run);

  base::EnterFolder(folder.start());  // as the window always has; the results file goes by the open folder
  tally::ResultsFileOutcome results;
  try {
    results = tally::WriteResultsFile(folder.start(), state.QuestionTable, state.RespondentTable, files);
  } catch (...) {
    // Every file was tallied, but no results file holds the answers: the summary says so, and none of the
    // files may be deleted on the strength of this run.
    LblSum->setText(Bytes(texts::kResultsUnsaved));
    state.lastTally.reset();
    state.lastResultsUnsaved = true;
    throw;
  }
  read.setResultsFile(results.stamp);
  state.lastTally = std::move(read);
  state.lastResultsUnsaved = false;
  if (enlargedViewShowing()) Button6Click();
  // Only a run that ends without an error box leaves every view with whole totals: one stopped early leaves
  // partial ones, and one stopped at the results file an enlarged panel not yet redrawn.
  const survey::Survey surveyShown{state.SurveyTitle, state.SurveyDescription, state.QuestionTable};
  offerReport(TallyReport{tally::SummarizeTally(surveyShown, run, files), std::chrono::system_clock::now()});
  if (results.keptPrevious) application.dialogs().showInformation(application.title(), Bytes(texts::kResultsKept));
  savedAsUtf8.show(application);
}

}  // namespace window
