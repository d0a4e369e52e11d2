// Deleting the answer files of the data folder after a confirmation, so that the next survey starts
// without old answers. Only the answer files whose answers are in the results file go: those the last
// completed tally read, still as it read them, as long as the results file is still the one it wrote (looked
// at before every file, so that a tally elsewhere meanwhile stops the rest from going). They go to the
// desktop's trash, from where they can be restored; a file no trash can take stays where it is.
// The survey definition, other files and the results file stay; whatever answer file stays is told in one
// box afterwards, with the reason.
#include "base/text.h"
#include "tally/deletion.h"
#include "window/app/answer_listing.h"
#include "window/app/form1.h"
#include "window/app/window_texts.h"

namespace window {

namespace {

// The box's lines, joined by CR as the confirmation's are; empty when nothing is left to tell.
Bytes OutcomeMessage(const tally::DeletionOutcome& outcome) {
  Bytes message;
  if (outcome.notTallied > 0) {
    message += base::Fill(texts::kDeleteNotTallied, {base::IntToStr(static_cast<std::int64_t>(outcome.notTallied))});
  }
  if (outcome.failed > 0) {
    if (!message.empty()) message += '\r';
    message += base::Fill(texts::kDeleteFailed,
                          {base::IntToStr(static_cast<std::int64_t>(outcome.failed)), outcome.firstReason});
  }
  return message;
}

}  // namespace

void TForm1::Button2Click() {
  const survey::SurveyFolder& folder = StartFolderOf(state);  // refuses at once when the start folder is unknown
  const Bytes question = Bytes(texts::kDeleteQuestionLine1) + '\r' + Bytes(texts::kDeleteQuestionLine2);
  if (!application.dialogs().confirmYesNo(question)) return;

  // The same listing as the tally: plain files only, so a folder, a hidden file or a symbolic link
  // is never touched. Listing makes the data folder the working directory and leaves it there.
  const std::size_t n = ListAnswerFiles(*FileListBox1, folder);
  if (state.lastResultsUnsaved) {
    // The last tally read the files, but its results file could not be written: no file holds their answers.
    if (n > 0) {
      application.dialogs().showInformation(application.title(), Bytes(texts::kDeleteResultsUnsavedLine1) + '\r' +
                                                                     Bytes(texts::kDeleteResultsUnsavedLine2));
    }
    return;
  }
  if (!state.lastTally) {
    // No results file of this session holds any answer yet.
    if (n > 0) {
      application.dialogs().showInformation(
          application.title(), Bytes(texts::kDeleteTallyFirstLine1) + '\r' + Bytes(texts::kDeleteTallyFirstLine2));
    }
    return;
  }
  const tally::DeletionOutcome outcome =
      tally::DeleteTalliedFiles(folder.start(), *FileListBox1->directory(), FileListBox1->items(), *state.lastTally);
  FileListBox1->update();
  if (outcome.resultsChanged && outcome.moved == 0 && outcome.failed == 0) {
    // Another tally (another window on this survey, say) wrote the results file since: it may not hold
    // what this one read, so nothing goes until this window tallies again.
    application.dialogs().showInformation(application.title(), Bytes(texts::kDeleteResultsChangedLine1) + '\r' +
                                                                   Bytes(texts::kDeleteResultsChangedLine2));
    return;
  }
  const Bytes message = OutcomeMessage(outcome);
  if (!message.empty()) application.dialogs().showInformation(application.title(), message);
  if (outcome.moved > 0) {
    application.dialogs().showDone(
        base::Fill(texts::kDeleteMoved, {base::IntToStr(static_cast<std::int64_t>(outcome.moved))}));
  }
}

}  // namespace window
