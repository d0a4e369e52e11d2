#pragma once
// TForm1, the main window of module Syuukei: its controls (built from the layout in form1_layout.cpp),
// the state it works on, and its event handlers. Each handler is defined in the folder of its subsystem:
// FormCreate in app/, Button1Click in app/tally_command.cpp, Button2Click in housekeeping/, Button3Click to
// Button6Click in view/. The survey and the tally compute; the handlers show what they give.
//
// Names from the form designer's conventions are kept as the window was designed and as its users' and
// maintainers' notes name it: the window class TForm1 of module Syuukei, its handlers <control><Event>
// (FormCreate, Button1Click to Button6Click), its controls by family and digits (Label1, LblSum, Lbl11,
// Lbln11, Lblg11, LblQ01, GroupBox1, ListBox1, Button1, FileListBox1) and the state tables in PascalCase
// (RespondentTable, StartDir, CurrentQuestion; the QuestionTable is the kept survey's questions). Everything
// else follows the code's own style: camelCase members (survey, lastTally, lastResultsUnsaved) and functions
// in PascalCase outside classes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "base/numbered.h"
#include "survey/skipped_lines.h"
#include "survey/survey.h"
#include "tally/result_figures.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/folder_watch.h"
#include "toolkit/menu.h"
#include "window/app/folder_follower.h"
#include "window/app/outputs.h"
#include "window/app/state.h"
#include "window/app/utf8_notice.h"

namespace window {

using toolkit::Button;
using toolkit::Control;
using toolkit::FileList;
using toolkit::GroupBox;
using toolkit::Label;
using toolkit::ListBox;

// The controls of one question panel (panel n shows question n), and of the enlarged panel, which has the
// same shape. The names' keys: Lbl = choice, Lbln = count, Lblg = bar, ListBox = the free-text answers;
// then the panel's digit (panel 10 uses 0, the enlarged panel 11) and the row 1 to 5.
struct QuestionPanel {
  GroupBox* box = nullptr;    // GroupBox1..GroupBox10, GroupBox11
  Label* question = nullptr;  // LblQ01..LblQ08, Lbl110; panels 9 and 10 show the question in the box's caption
  std::array<Label*, survey::kChoices> choice{};  // Lbl<p>1..Lbl<p>5: the choice texts
  std::array<Label*, survey::kChoices> count{};   // Lbln<p>1..: "<count>人", hidden for a count below 1
  std::array<Label*, survey::kChoices> bar{};     // Lblg<p>1..: one space per unit of count, coloured
  ListBox* answers = nullptr;                     // ListBox1..ListBox10, ListBox11: free-text answers in file order
  // The figures the count labels show, a count of 0 where a row shows none: what a row's tooltip and name
  // tell are built from the tally's result, never read back from the labels' texts.
  std::array<tally::RowFigures, survey::kChoices> shownRows{};

  // Row 1 to 5.
  Label& choiceOf(int row) const { return *base::Numbered(choice, row); }
  Label& countOf(int row) const { return *base::Numbered(count, row); }
  Label& barOf(int row) const { return *base::Numbered(bar, row); }
};

class TForm1 : public toolkit::Window {
 public:
  TForm1(AppState& state, toolkit::Application& application);

  // Window creation: runs FormCreate through the application, so that a failure is reported in the
  // error box and the window is left as far as FormCreate got. A definition saved as UTF-8 is told of
  // afterwards, in a box of its own that offers to convert it, and then the lines the definition's reading
  // skipped (app/definition_notices.cpp).
  void create();

  void FormCreate();
  void Button1Click();  // the tally run
  void Button2Click();  // deleting the answer files
  void Button3Click();  // switching views
  void Button4Click();  // previous question
  void Button5Click();  // next question
  void Button6Click();  // drawing the enlarged panel
  // The window's own menu, PopupMenu1 (app/window_menu.cpp): the last tally's report to a printer or a PDF
  // file, and the window's picture to the clipboard.
  void PrintItemClick();
  void SavePdfItemClick();
  void SaveWorkbookItemClick();
  void CopyWindowItemClick();
  void CrossItemClick();       // the cross table dialog (app/cross_table_dialog.h)
  void CombineItemClick();     // the total with other folders (app/combine_folders.h)
  void ServeItemClick();       // answers from pupils' own devices, served on the school network
  void FollowItemClick();      // following the data folder on or off, with a brief sign of which
  void EditSurveyItemClick();  // the survey editor on the window's folder

  // Adds "アンケートを編集…" to the menu, last, enabled from now on: it hands the start folder to `edit`.
  // A window without it (the tests', the editor's preview) has no such item.
  void setSurveyEditing(std::function<void(const survey::SurveyFolder&)> edit);

  // Following the data folder (app/folder_follower.h): off at start-up. The menu's check item shows it; a
  // dialog that brings answers in (the serving dialog) turns it on while it is open.
  void setFollowing(bool on);
  bool following() const { return follower_.on(); }
  // Where following gets the folder's change notices and its timers; without it nothing follows.
  void setFolderWatch(toolkit::FolderWatch* watch) { follower_.setWatch(watch); }

  // Where the menu's commands send what leaves the window; without it they do nothing.
  void setOutputs(Outputs* outputs) { outputs_ = outputs; }
  // The document of the last tally that ended without an error box: none before the first, and none from
  // the moment a new tally starts until it ends so. Only such a tally leaves whole totals on the panels, so
  // the tooltips tell shares of its respondents alone.
  const std::optional<tally::ResultDocument>& lastDocument() const { return lastDocument_; }
  // Whether PopupMenu1 offers its item `item`, as follows from the last document.
  bool menuOffers(std::size_t item) const;

  // The window as FormCreate leaves it for `survey`, read from no file: the survey editor's preview.
  void preview(const survey::Survey& survey);

  // Lays the survey out: title, description, and each defined question's panel; the others are hidden.
  void showSurvey(const survey::Survey& survey);

  // Question panel 1 to 10.
  QuestionPanel& panel(int number) { return base::Numbered(panels_, number); }
  const QuestionPanel& panel(int number) const { return base::Numbered(panels_, number); }
  // The enlarged panel GroupBox11, a larger copy of one question panel.
  QuestionPanel& enlargedPanel() { return enlarged_; }
  const QuestionPanel& enlargedPanel() const { return enlarged_; }

  // Whether the enlarged view is showing. The view is recorded only in Button3's caption: "１問ごと拡大表示"
  // offers the enlarged view, so the overview is showing; any other caption means the enlarged view.
  bool enlargedViewShowing() const;

  AppState& state;
  toolkit::Application& application;

  Label* Label1 = nullptr;           // the survey's title (definition line 1)
  Label* Label2 = nullptr;           // the survey's description (definition line 2)
  Label* LblSum = nullptr;           // the summary: "<n>人のデータを集計しました" after a tally
  Button* Button1 = nullptr;         // "アンケート集計": the tally run
  Button* Button2 = nullptr;         // "データの消去": deleting the answer files
  Button* Button3 = nullptr;         // the view toggle; its caption is the view state (see enlargedViewShowing)
  Button* Button4 = nullptr;         // "前へ": previous question, in the enlarged view only
  Button* Button5 = nullptr;         // "次へ": next question, in the enlarged view only
  Button* Button6 = nullptr;         // never visible: its handler redraws the enlarged panel
  FileList* FileListBox1 = nullptr;  // never visible: lists the answer files of the data folder

  // The enlarged panel's box, question label and answer list (also in enlargedPanel()).
  GroupBox* GroupBox11 = nullptr;
  Label* Lbl110 = nullptr;
  ListBox* ListBox11 = nullptr;

  // The menu of a right click on the window's background, its items in this order.
  toolkit::Menu PopupMenu1;
  static constexpr std::size_t kPrintItem = 0;
  static constexpr std::size_t kSavePdfItem = 1;
  static constexpr std::size_t kCopyWindowItem = 2;
  static constexpr std::size_t kSaveWorkbookItem = 3;  // added last, so that the others keep their places
  static constexpr std::size_t kCrossItem = 4;
  static constexpr std::size_t kCombineItem = 5;
  static constexpr std::size_t kServeItem = 6;       // offered whenever a survey is open, before any tally too
  static constexpr std::size_t kFollowItem = 7;      // a check item
  static constexpr std::size_t kEditSurveyItem = 8;  // only once setSurveyEditing has added it, last

 private:
  void buildLayout();
  void startUpControls();  // FormCreate's steps before the definition: what shows only after a tally is hidden
  std::array<QuestionPanel, survey::kQuestions> panels_{};
  QuestionPanel enlarged_{};
  // Reads the definition and lays it out, noting what create() tells of it.
  void readDefinition();
  void showDefinitionNotices();
  Utf8Notice definitionNotice_;                    // noted by FormCreate once the definition is read, shown by create()
  std::vector<survey::SkippedLine> skippedLines_;  // the same
  void buildMenu();
  // Keeps the document of the last tally, or none: what the menu offers follows.
  void keepDocument(std::optional<tally::ResultDocument> document);
  // Turns each menu item on or off as menuOffers tells.
  void offerMenuItems();
  // The file the print and save dialogs propose, `name` beside the results file.
  Bytes proposedPath(std::string_view name) const;
  Outputs* outputs_ = nullptr;
  std::function<void(const survey::SurveyFolder&)> surveyEditing_;
  std::optional<tally::ResultDocument> lastDocument_;
  FolderFollower follower_{*this};  // after the members it uses
};

}  // namespace window
