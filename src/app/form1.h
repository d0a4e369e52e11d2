#pragma once
// TForm1, the main window of module Syuukei: its controls (built from the layout in form1_layout.cpp),
// the state it works on, and its event handlers. Each handler is defined in the folder of its subsystem:
// FormCreate in app/ and survey/, Button1Click in tally/, Button2Click in housekeeping/, Button3Click to
// Button6Click in view/.
#include <array>
#include <vector>

#include "app/state.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace app {

using platform::Button;
using platform::Control;
using platform::FileList;
using platform::GroupBox;
using platform::Label;
using platform::ListBox;

// The controls of one question panel (panel n shows question n).
struct QuestionPanel {
  GroupBox* box = nullptr;
  Label* question = nullptr;  // LblQ01..LblQ08; panels 9 and 10 show the question in the box's caption
  std::array<Label*, 5> choice{};
  std::array<Label*, 5> count{};
  std::array<Label*, 5> bar{};
  ListBox* answers = nullptr;
};

class TForm1 : public platform::Window {
 public:
  TForm1(AppState& state, platform::Application& application);

  // Window creation: runs FormCreate through the application, so that a failure is reported in the
  // error box and the window is left as far as FormCreate got.
  void create();

  void FormCreate();
  void Button1Click();  // the tally run
  void Button2Click();  // deleting the answer files
  void Button3Click();  // switching views
  void Button4Click();  // previous question
  void Button5Click();  // next question
  void Button6Click();  // drawing the enlarged panel

  QuestionPanel& panel(int number) { return panels_.at(static_cast<std::size_t>(number - 1)); }  // 1..10
  const QuestionPanel& panel(int number) const { return panels_.at(static_cast<std::size_t>(number - 1)); }

  // The window's direct children, bottom to top, and the keyboard focus order.
  const std::vector<Control*>& stackingOrder() const { return stackingOrder_; }
  const std::vector<Control*>& focusOrder() const { return focusOrder_; }

  AppState& state;
  platform::Application& application;

  Label* Label1 = nullptr;
  Label* Label2 = nullptr;
  Label* LblSum = nullptr;
  Button* Button1 = nullptr;
  Button* Button2 = nullptr;
  Button* Button3 = nullptr;
  Button* Button4 = nullptr;
  Button* Button5 = nullptr;
  Button* Button6 = nullptr;
  FileList* FileListBox1 = nullptr;

  // The enlarged panel.
  GroupBox* GroupBox11 = nullptr;
  Label* Lbl110 = nullptr;
  std::array<Label*, 5> Lbl111_115{};
  std::array<Label*, 5> Lbln111_115{};
  std::array<Label*, 5> Lblg111_115{};
  ListBox* ListBox11 = nullptr;

 private:
  void buildLayout();
  std::array<QuestionPanel, 10> panels_{};
  std::vector<Control*> stackingOrder_;
  std::vector<Control*> focusOrder_;
};

}  // namespace app
