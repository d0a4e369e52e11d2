// The main window's layout as data: positions, sizes, fonts, colours, texts and visibility of every
// control, the stacking order and the focus order.
#include <string>

#include "base/numbered.h"
#include "tally/bar_colors.h"
#include "window/app/form1.h"
#include "window/app/window_texts.h"

namespace window {

using toolkit::Color;
using toolkit::Font;
using toolkit::FontFace;
using toolkit::Rect;
using toolkit::SizeMode;
namespace colors = toolkit::colors;

namespace {

constexpr Font Proportional(int px, bool bold = false) { return {FontFace::Proportional, px, bold}; }
constexpr Font FixedPitch(int px) { return {FontFace::FixedPitch, px, false}; }

// The bars' colours are the tally's, which the report uses too.
Color BarColor(int row) {
  const tally::BarColor& color = tally::BarColorOf(row);
  return Color::Rgb(color.red, color.green, color.blue);
}

struct PanelPlace {
  int left, top, height;
};
constexpr std::array<PanelPlace, survey::kQuestions> kPanelPlaces = {{{8, 96, 137},
                                                                      {8, 240, 137},
                                                                      {8, 384, 137},
                                                                      {8, 528, 137},
                                                                      {504, 96, 137},
                                                                      {504, 240, 137},
                                                                      {504, 384, 137},
                                                                      {504, 528, 137},
                                                                      {504, 384, 113},
                                                                      {504, 528, 113}}};
constexpr int kPanelWidth = 481;

constexpr std::array<int, survey::kChoices> kEnlargedChoiceTops = {112, 206, 300, 394, 488};
constexpr std::array<int, survey::kChoices> kEnlargedRowTops = {152, 248, 344, 440, 536};

// Panel 10 uses the digit 0 in its control names.
std::string PanelDigit(int panel) { return std::to_string(panel % 10); }

}  // namespace

TForm1::TForm1(AppState& appState, toolkit::Application& app)
    : Window("Form1", Rect{0, 0, 994, 697}), state(appState), application(app) {
  buildLayout();
}

void TForm1::buildLayout() {
  setText(Bytes(texts::kWindowCaption));
  setColor(colors::kMoneyGreen);
  setFont(Proportional(12));

  // The order in which controls are made is load-bearing: inside a panel it is their stacking order (the
  // Qt peers are made in this order, and a later sibling covers an earlier one). The choice labels come
  // first, then the counts, the bars, the question and last the answer list, which covers the rows on a
  // free-text panel; in the enlarged panel ListBox11 covers the rows the same way. The window's own
  // children are stacked by stackingOrder_ instead (set at the end).
  auto label = [this](const std::string& name, Control* parent, Rect bounds, SizeMode mode, std::string_view text) {
    Label* l = make<Label>(name, parent, bounds, mode);
    l->setText(Bytes(text));
    return l;
  };
  auto button = [this](const std::string& name, Rect bounds, std::string_view caption) {
    Button* b = make<Button>(name, this, bounds);
    b->setText(Bytes(caption));
    return b;
  };

  Label1 = label("Label1", this, {8, 0, 81, 27}, SizeMode::Auto, texts::kLabel1Initial);
  Label1->setFont(Proportional(27, true));
  Label2 = label("Label2", this, {8, 32, 145, 16}, SizeMode::Auto, texts::kLabel2Initial);
  Label2->setFont(Proportional(16));
  LblSum = label("LblSum", this, {16, 56, 66, 16}, SizeMode::Auto, texts::kLblSumInitial);
  LblSum->setFont(Proportional(16));

  Button1 = button("Button1", {695, 51, 185, 41}, texts::kButton1Caption);
  Button1->setFont(Proportional(19, true));
  Button2 = button("Button2", {903, 51, 83, 41}, texts::kButton2Caption);
  Button3 = button("Button3", {535, 51, 145, 41}, texts::kOverviewCaption);
  Button3->setFont(Proportional(16));
  Button4 = button("Button4", {375, 51, 65, 41}, texts::kPreviousCaption);
  Button4->setFont(Proportional(16));
  Button5 = button("Button5", {455, 51, 65, 41}, texts::kNextCaption);
  Button5->setFont(Proportional(16));
  Button6 = button("Button6", {343, 51, 25, 41}, "Button6");
  Button6->hide();
  FileListBox1 = make<FileList>("FileListBox1", this, Rect{176, 8, 161, 73});

  for (int n = 1; n <= survey::kQuestions; ++n) {
    const PanelPlace& place = base::Numbered(kPanelPlaces, n);
    const bool lower = n >= 9;  // panels 9 and 10 show the question in their caption
    const std::string digit = PanelDigit(n);
    QuestionPanel& p = panel(n);
    p.box =
        make<GroupBox>("GroupBox" + std::to_string(n), this, Rect{place.left, place.top, kPanelWidth, place.height});
    p.box->setColor(colors::kWhite);
    p.box->setFont(Proportional(15));
    if (lower) p.box->setText(Bytes(texts::kLowerPanelCaptionInitial));

    // The rows' choices, then their counts, then their bars: each family above the one before.
    const auto rows = [&](std::array<Label*, survey::kChoices>& family, const char* prefix, const auto& make) {
      for (int r = 1; r <= survey::kChoices; ++r) {
        Label*& made = base::Numbered(family, r);
        made = make(r, prefix + digit + std::to_string(r), (lower ? 8 : 32) + 16 * r);
        made->setFont(FixedPitch(15));
      }
    };
    rows(p.choice, "Lbl", [&](int r, const std::string& name, int y) {
      Label* choice = label(name, p.box, {8, y, r == 1 ? 40 : 32, 15}, SizeMode::Auto,
                            r == 1 ? texts::kChoiceRow1Initial : texts::kRowInitial);
      choice->setColor(colors::kWhite);
      return choice;
    });
    rows(p.count, "Lbln", [&](int, const std::string& name, int y) {
      Label* count = label(name, p.box, {96, y, 49, 17}, SizeMode::Fixed, texts::kRowInitial);
      count->setColor(colors::kWhite);
      return count;
    });
    rows(p.bar, "Lblg", [&](int r, const std::string& name, int y) {
      Label* bar = label(name, p.box, {144, y, r == 1 ? 336 : 32, 15}, SizeMode::Auto,
                         r == 1 ? texts::kBarRow1Initial : texts::kRowInitial);
      bar->setColor(BarColor(r));
      return bar;
    });
    if (!lower) {
      p.question = label("LblQ0" + digit, p.box, {8, 8, 465, 33}, SizeMode::Wrapped, texts::kQuestionLabelInitial);
    }
    p.answers = make<ListBox>("ListBox" + std::to_string(n), p.box, Rect{8, lower ? 16 : 40, 465, 89});
    p.answers->setColor(colors::kWindow);
  }

  QuestionPanel& big = enlarged_;
  big.box = GroupBox11 = make<GroupBox>("GroupBox11", this, Rect{8, 104, 977, 585});
  big.box->setColor(colors::kWhite);
  big.box->setFont(Proportional(32));
  big.question = Lbl110 = label("Lbl110", big.box, {8, 40, 953, 65}, SizeMode::Wrapped, "");
  big.question->setFont(Proportional(29));
  big.question->setColor(colors::kButtonFace);
  for (std::size_t i = 0; i < 5; ++i) {
    const std::string row = std::to_string(i + 1);
    big.choice[i] = label("Lbl11" + row, big.box, {16, kEnlargedChoiceTops[i], 81, 29}, SizeMode::Auto, "");
    big.choice[i]->setFont(Proportional(29));
  }
  for (std::size_t i = 0; i < 5; ++i) {
    const std::string row = std::to_string(i + 1);
    big.count[i] = label("Lbln11" + row, big.box, {48, kEnlargedRowTops[i], 81, 29}, SizeMode::Auto, "");
    big.count[i]->setFont(Proportional(29));
  }
  for (std::size_t i = 0; i < 5; ++i) {
    const std::string row = std::to_string(i + 1);
    big.bar[i] = label("Lblg11" + row, big.box, {176, kEnlargedRowTops[i], 81, 35}, SizeMode::Auto, "");
    big.bar[i]->setFont(FixedPitch(35));
    big.bar[i]->setColor(BarColor(static_cast<int>(i) + 1));
  }
  big.answers = ListBox11 = make<ListBox>("ListBox11", big.box, Rect{8, 112, 953, 465});
  ListBox11->setFont(Proportional(35));
  ListBox11->setColor(colors::kWindow);

  Button1->setOnClick([this] { application.dispatch([this] { Button1Click(); }); });
  Button2->setOnClick([this] { application.dispatch([this] { Button2Click(); }); });
  Button3->setOnClick([this] { application.dispatch([this] { Button3Click(); }); });
  Button4->setOnClick([this] { application.dispatch([this] { Button4Click(); }); });
  Button5->setOnClick([this] { application.dispatch([this] { Button5Click(); }); });
  Button6->setOnClick([this] { application.dispatch([this] { Button6Click(); }); });
  buildMenu();

  // The header labels are drawn on the window's own surface, beneath every other child.
  stackingOrder_ = {Label1,       Label2,       LblSum,       panel(9).box, panel(10).box, panel(1).box, Button1,
                    panel(2).box, panel(3).box, panel(4).box, panel(5).box, FileListBox1,  panel(6).box, panel(7).box,
                    panel(8).box, Button2,      Button3,      Button4,      Button5,       GroupBox11,   Button6};
  focusOrder_ = {panel(9).answers, panel(10).answers, panel(1).answers, Button1,      panel(2).answers,
                 panel(3).answers, panel(4).answers,  panel(5).answers, FileListBox1, panel(6).answers,
                 panel(7).answers, panel(8).answers,  Button2,          Button3,      Button4,
                 Button5,          ListBox11,         Button6};
}

bool TForm1::enlargedViewShowing() const { return Button3->text() != texts::kOverviewCaption; }

void TForm1::create() {
  application.dispatch([this] { FormCreate(); });
  // After the error box, had there been one: only a definition that was read can have been noted.
  showDefinitionNotices();
}

}  // namespace window
