// The tally run: counts every answer file's choices onto the question panels, gathers the free-text
// answers, fills the respondent table and writes the results file.
#include <array>

#include "app/form1.h"
#include "base/files.h"
#include "app/window_texts.h"
#include "base/text.h"
#include "tally/answer_files.h"
#include "tally/answer_walk.h"
#include "tally/results_file.h"
#include "tally/tally_display.h"

namespace app {

namespace {

// Acts on the walk's reports for one file after another. The counters are summed in 64 bits so that no
// number of files can wrap them.
class TallyRun final : public tally::AnswerVisitor {
 public:
  TallyRun(TForm1& form, tally::TallyDisplay& display)
      : form_(form), display_(display), rows_(form.state.RespondentTable) {}

  void startRow(std::size_t row) {
    row_ = row;
    rows_.clearRow(row);  // a cell this file does not supply stays empty
  }

  void identity(std::string_view computerName, std::string_view name) override {
    rows_.set(row_, 0, computerName);
    rows_.set(row_, 1, name);
  }

  void choiceValue(int question, int choice, std::string_view text) override {
    rows_.set(row_, 5 * question + choice - 1, text);  // stored before the conversion may stop the run
    totals(question)[static_cast<std::size_t>(choice - 1)] += platform::StrToInt(text);
  }

  void choiceSectionEnd(int question) override { display_.noteTotals(question, totals(question)); }

  void freeTextAnswer(int question, std::string_view text) override {
    rows_.set(row_, 5 * question, text);
    if (!text.empty()) form_.panel(question).answers->add(Bytes(text));
  }

 private:
  tally::ChoiceTotals& totals(int question) { return totals_[static_cast<std::size_t>(question - 1)]; }

  TForm1& form_;
  tally::TallyDisplay& display_;
  RespondentRows& rows_;
  std::size_t row_ = 0;
  std::array<tally::ChoiceTotals, 10> totals_{};
};

}  // namespace

void TForm1::Button1Click() {
  tally::DataFolder(state.StartDir);  // refuses before anything changes when the start folder is unknown
  tally::TallyDisplay display(*this);  // widths, earlier counts and bars cleared, count labels shown
  TallyRun run(*this, display);
  for (int q = 1; q <= 10; ++q) panel(q).answers->clear();

  const std::size_t files = tally::ListAnswerFiles(*FileListBox1, state.StartDir);
  LblSum->setText(platform::IntToStr(static_cast<std::int64_t>(files)) + Bytes(texts::kSummarySuffix));

  state.RespondentTable.ensureRows(files);
  tally::AnswerFileReader reader;
  for (std::size_t r = 0; r < files; ++r) {
    FileListBox1->select(static_cast<int>(r));
    std::string& contents = reader.read(FileListBox1->item(r));
    run.startRow(r);
    tally::WalkAnswerContents(contents, run);
  }
  display.apply();

  platform::SetCurrentDir(state.StartDir);
  tally::WriteResultsFile(state.QuestionTable, state.RespondentTable, files);
  if (Button3->text() != texts::kOverviewCaption) Button6Click();
}

}  // namespace app
