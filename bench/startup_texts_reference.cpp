// The second reference for the start-up measurement: Qt's own cost of the main window's first frame. It
// reads the survey in the given folder as the program does (headless), then one plain widget of the
// window's size draws every text the first frame shows, in the same fonts at the same places: the title,
// questions, choices, group captions and button captions. None of the program's controls, peers, styles
// or measuring take part, so what the program spends beyond this is its own.
#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "qt/display.h"
#include "support/scripted_dialogs.h"
#include "window/app/session.h"

namespace {

struct DrawnText {
  QRect place;
  QFont font;
  int flags;
  QString text;
};

QRect Place(const toolkit::Control& control) {
  const toolkit::Rect& b = control.bounds();
  return QRect(b.left, b.top, b.width, b.height);
}

// Inside a panel a later control is stacked above an earlier one: a free-text panel's answer list hides
// its rows.
bool Covered(const toolkit::Control& control) {
  const std::vector<toolkit::Control*>& siblings = control.parent()->children();
  for (auto later = std::find(siblings.begin(), siblings.end(), &control) + 1; later != siblings.end(); ++later) {
    if ((*later)->showing() && Place(**later).contains(Place(control))) return true;
  }
  return false;
}

void CollectTexts(const toolkit::Control& control, QPoint origin, std::vector<DrawnText>& texts) {
  for (const toolkit::Control* child : control.children()) {
    if (!child->showing() || Covered(*child)) continue;
    const QRect place = Place(*child).translated(origin);
    const QString text = qt::DisplayText(child->text());
    if (!text.isEmpty()) {
      int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
      if (child->kind() == toolkit::ControlKind::Button) flags = Qt::AlignCenter | Qt::TextSingleLine;
      if (const auto* label = dynamic_cast<const toolkit::Label*>(child);
          label != nullptr && label->sizeMode() == toolkit::SizeMode::Wrapped) {
        flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
      }
      const QRect at = child->kind() == toolkit::ControlKind::GroupBox ? place.translated(8, 0) : place;
      texts.push_back({at, qt::QtFont(child->font()), flags, text});
    }
    CollectTexts(*child, place.topLeft(), texts);
  }
}

class TextsWindow : public QWidget {
 public:
  TextsWindow(std::vector<DrawnText> texts, QColor background) : texts_(std::move(texts)), background_(background) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    for (const DrawnText& t : texts_) {
      painter.setFont(t.font);
      painter.drawText(t.place, t.flags, t.text);
    }
  }

 private:
  std::vector<DrawnText> texts_;
  QColor background_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::filesystem::current_path(argv[1]);
  QApplication application(argc, argv);
  testing_support::ScriptedDialogs dialogs;
  window::Session program(dialogs);
  program.start();
  const toolkit::Window& form = program.form();
  std::vector<DrawnText> texts;
  CollectTexts(form, QPoint(0, 0), texts);
  TextsWindow window(std::move(texts), qt::QtColor(form.color()));
  window.resize(form.bounds().width, form.bounds().height);
  window.show();
  return QApplication::exec();
}
