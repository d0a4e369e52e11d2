#pragma once
// The main window on screen: a top-level widget with one peer per control of TForm1, stacked and
// focus-ordered as the layout says. Build it before the window is created, so that the peers mirror
// FormCreate.
#include <QWidget>
#include <memory>
#include <vector>

#include "app/form1.h"
#include "qt/peers.h"

namespace qt {

class FormView {
 public:
  FormView(app::TForm1& form, FlushQueue& queue);
  ~FormView();
  FormView(const FormView&) = delete;
  FormView& operator=(const FormView&) = delete;

  QWidget* window() const { return window_.get(); }
  // The widget that shows a control (made now if it was left for later), or nullptr (the file list has none).
  QWidget* widgetOf(const platform::Control* control) const;
  // Applies every change made to the controls so far.
  void flush() { queue_.flush(); }
  // Shows the window as FormCreate left it, the keyboard focus on the first control that can take it.
  void open();

 private:
  void addPeers(platform::Control& parent, QWidget* parentWidget);
  // The widget of a control if it is made yet.
  QWidget* madeWidgetOf(const platform::Control* control) const;
  // Tab goes through the widgets made so far in the layout's focus order.
  void applyTabOrder() const;
  // Tooltips and accessible names depend on several controls at once (a choice row's on its count, too):
  // after every flush, every widget's are brought up to date; and a widget the flush made joins the tab
  // order.
  void afterFlush();

  app::TForm1& form_;
  FlushQueue& queue_;
  std::unique_ptr<QWidget> window_;
  // Declared after the widgets, so that the peers let go of their controls first.
  std::vector<std::unique_ptr<Peer>> peers_;
  std::size_t widgetsMade_ = 0;
};

}  // namespace qt
