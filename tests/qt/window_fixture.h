#pragma once
// Test helper: the real main window on screen (Qt's offscreen platform), built as the program builds it:
// the view's peers are attached before the window is created, so they mirror FormCreate. A bare window
// is only shown, without what the program adds for keyboard and assistive use (the first focus, and the
// tooltips and accessible names that the window sets when a command ends), so that a test can compare how
// the two paint.
#include <QImage>
#include <QWidget>
#include <memory>
#include <string_view>

#include "qt/form_view.h"
#include "qt/peers.h"
#include "support/form_fixture.h"

namespace testing_support {

struct WindowFixture {
  FormFixture fixture;
  qt::FlushQueue queue;
  std::unique_ptr<qt::FormView> view;
  bool bare = false;

  window::TForm1& start(std::string_view definition) {
    fixture.folder.write("data/data0.txt", definition);
    return startWithoutDefinition();
  }
  window::TForm1& startWithoutDefinition() {
    view = std::make_unique<qt::FormView>(fixture.program.form(), queue);
    if (bare) {
      queue.setOnFlushed({});
      fixture.program.application().setOnCommandEnded({});
    }
    fixture.program.start();
    if (bare) {
      view->flush();
      view->window()->show();
    } else {
      view->open();
    }
    return *fixture.form;
  }
  window::TForm1& form() { return *fixture.form; }
  QWidget* widget(const toolkit::Control* control) const { return view->widgetOf(control); }
  template <typename W>
  W* widgetAs(const toolkit::Control* control) const {
    return dynamic_cast<W*>(view->widgetOf(control));
  }
  bool shown(const toolkit::Control* control) const { return widget(control)->isVisibleTo(view->window()); }
  QImage grab() const { return view->window()->grab().toImage(); }
};

}  // namespace testing_support
