// The window's own menu: the last tally's report to a printer or a PDF file, the tally as an Excel
// workbook, the window's picture to the clipboard, the cross table dialog, the total with other folders,
// answers from pupils' own devices over the school network, following the data folder as answers arrive, and
// the survey editor where the program offers it.
// The tally's items are offered only while the window holds the document of its last tally.
#include <string_view>

#include "base/file_name_text.h"
#include "base/files.h"
#include "window/app/answer_listing.h"
#include "window/app/combine_folders.h"
#include "window/app/cross_table_dialog.h"
#include "window/app/form1.h"
#include "window/app/report_saving.h"
#include "window/app/window_texts.h"

namespace window {

namespace {

// The name the save dialog proposes, beside the results file: a name on disk, as the results file's is.
constexpr std::string_view kReportFileName = "集計レポート.pdf";
constexpr std::string_view kWorkbookFileName = "集計表.xlsx";
constexpr std::string_view kCrossFileName = "クロス集計.pdf";
constexpr std::string_view kCombinedFileName = "合計レポート.pdf";

}  // namespace

void TForm1::buildMenu() {
  PopupMenu1.setAccessibleName(Bytes(texts::kWindowMenuName));
  PopupMenu1.add(Bytes(texts::kPrintItem), "Ctrl+P", [this] { application.dispatch([this] { PrintItemClick(); }); });
  PopupMenu1.add(Bytes(texts::kSavePdfItem), "Ctrl+S",
                 [this] { application.dispatch([this] { SavePdfItemClick(); }); });
  PopupMenu1.add(Bytes(texts::kCopyWindowItem), "Ctrl+Shift+C",
                 [this] { application.dispatch([this] { CopyWindowItemClick(); }); });
  PopupMenu1.add(Bytes(texts::kSaveWorkbookItem), "Ctrl+E",
                 [this] { application.dispatch([this] { SaveWorkbookItemClick(); }); });
  PopupMenu1.add(Bytes(texts::kCrossItem), "", [this] { application.dispatch([this] { CrossItemClick(); }); });
  PopupMenu1.add(Bytes(texts::kCombineItem), "", [this] { application.dispatch([this] { CombineItemClick(); }); });
  PopupMenu1.add(Bytes(texts::kServeItem), "", [this] { application.dispatch([this] { ServeItemClick(); }); });
  PopupMenu1.addCheck(Bytes(texts::kFollowItem), "Ctrl+L",
                      [this] { application.dispatch([this] { FollowItemClick(); }); });
  setContextMenu(&PopupMenu1);
  keepDocument(std::nullopt);
}

bool TForm1::menuOffers(std::size_t item) const {
  if (item == kServeItem) return state.StartDir.has_value() && state.survey.questions[1].defined();
  return item == kCopyWindowItem || item == kFollowItem || item == kEditSurveyItem || lastDocument_.has_value();
}

void TForm1::setSurveyEditing(std::function<void(const survey::SurveyFolder&)> edit) {
  surveyEditing_ = std::move(edit);
  if (PopupMenu1.count() == kEditSurveyItem) {
    PopupMenu1.add(Bytes(texts::kEditSurveyItem), "",
                   [this] { application.dispatch([this] { EditSurveyItemClick(); }); });
  }
}

// The start folder raises the start-up's error when the window has none.
void TForm1::EditSurveyItemClick() {
  if (surveyEditing_) surveyEditing_(StartFolderOf(state));
}

void TForm1::keepDocument(std::optional<tally::ResultDocument> document) {
  lastDocument_ = std::move(document);
  offerMenuItems();
}

void TForm1::offerMenuItems() {
  for (std::size_t item = 0; item < PopupMenu1.count(); ++item) PopupMenu1.setEnabled(item, menuOffers(item));
}

// Where a file is proposed, printed to a file or saved: beside the results file. No text of the survey (its
// title may hold a "/") ever becomes part of a path.
Bytes TForm1::proposedPath(std::string_view name) const {
  const Bytes& folder = StartFolderOf(state).start().path();
  // A start folder known by no path (its path was gone at start-up) leaves the dialog's own folder.
  return folder.empty() ? Bytes(name) : base::JoinPath(folder, name);
}

void TForm1::PrintItemClick() {
  if (outputs_ == nullptr || !lastDocument_) return;
  outputs_->print(*lastDocument_, proposedPath(kReportFileName));
}

void TForm1::SavePdfItemClick() {
  if (outputs_ == nullptr || !lastDocument_) return;
  SaveReportAsPdf(*outputs_, application.dialogs(), *lastDocument_, {StartFolderOf(state)},
                  proposedPath(kReportFileName), kReportSaving);
}

// The respondents are those of the last document's run: a new run lets go of the document before it
// clears them.
void TForm1::SaveWorkbookItemClick() {
  if (outputs_ == nullptr || !lastDocument_) return;
  SaveChosenFile(application.dialogs(), outputs_->chooseWorkbookFile(proposedPath(kWorkbookFileName)),
                 {StartFolderOf(state)}, kWorkbookSaving, [this](const std::string& path) {
                   outputs_->writeWorkbook(path, *lastDocument_, state.RespondentTable);
                 });
}

void TForm1::CrossItemClick() {
  if (outputs_ == nullptr || !lastDocument_) return;
  CrossTableDialog dialog(*lastDocument_, *outputs_, application, {StartFolderOf(state)}, proposedPath(kCrossFileName));
  outputs_->showCrossTables(dialog);
}

// The window's folder is the one its last document was tallied from: a tally of it always starts from the
// start folder, and the window holds no document while it runs.
void TForm1::CombineItemClick() {
  if (outputs_ == nullptr || !lastDocument_) return;
  CombineWithOtherFolders(*lastDocument_, StartFolderOf(state), state.lastTally ? &*state.lastTally : nullptr,
                          *outputs_, application.dialogs(), proposedPath(kCombinedFileName));
}

// The survey served is the one the window keeps: the definition as read at start-up, which its tally follows.
// While the dialog serves, the window follows the folder, so that the projected window shows each answer as
// it arrives; once serving ends it stops again, unless it followed before or the teacher turned it off meanwhile.
void TForm1::ServeItemClick() {
  if (outputs_ == nullptr || !menuOffers(kServeItem)) return;
  const bool followedBefore = following();
  const bool started = outputs_->serveAnswers(*state.StartDir, state.survey, [this, followedBefore] {
    if (!followedBefore && following()) setFollowing(false);
  });
  if (started && !followedBefore) setFollowing(true);
}

void TForm1::CopyWindowItemClick() {
  if (outputs_ == nullptr) return;
  outputs_->copyWindowPicture();
  application.dialogs().showDone(Bytes(texts::kCopiedWindow));
}

void TForm1::setFollowing(bool on) {
  follower_.setOn(on);
  PopupMenu1.setChecked(kFollowItem, on);
}

// The checked item alone is seen only with the menu open: the sign tells what the shortcut did.
void TForm1::FollowItemClick() {
  setFollowing(!following());
  application.dialogs().showDone(Bytes(following() ? texts::kFollowingOn : texts::kFollowingOff));
}

}  // namespace window
