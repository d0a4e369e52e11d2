#pragma once
// A window on screen: a top-level widget with one peer per control, stacked and focus-ordered as the window
// says. Build it before the window is created, so that the peers mirror its creation.
#include <QScrollArea>
#include <QWidget>
#include <memory>
#include <vector>

#include "qt/menu_peer.h"
#include "qt/peers.h"
#include "toolkit/controls.h"

namespace qt {

class FormView {
 public:
  FormView(toolkit::Window& form, FlushQueue& queue);
  ~FormView();
  FormView(const FormView&) = delete;
  FormView& operator=(const FormView&) = delete;

  // The window's client area (the top-level widget, unless it scrolls: see qt/screen_fit.h).
  QWidget* window() const { return window_.get(); }
  // The widget that shows a control (made now if it was left for later), or nullptr (the file list has none).
  QWidget* widgetOf(const toolkit::Control* control) const;
  // Applies every change made to the controls so far.
  void flush() { queue_.flush(); }
  // The window's context menu on screen, or nullptr when it has none.
  MenuPeer* contextMenu() const { return menu_.get(); }
  // Shows the window as its creation left it, the keyboard focus on the first control that can take it; in
  // a scroll area where it does not fit its screen.
  void open();

 private:
  void addPeers(toolkit::Control& parent, QWidget* parentWidget);
  // A widget that a flush made (an answer list shown for the first time) takes its place in the Tab order.
  void afterFlush();

  toolkit::Window& form_;
  FlushQueue& queue_;
  std::unique_ptr<QWidget> window_;
  // The top-level window where the client area scrolls; it holds window_ until the view ends.
  std::unique_ptr<QScrollArea> scrolling_;
  // Declared after the widgets, so that the peers let go of their controls first.
  std::vector<std::unique_ptr<Peer>> peers_;
  std::unique_ptr<MenuPeer> menu_;
  std::size_t widgetsMade_ = 0;
};

}  // namespace qt
