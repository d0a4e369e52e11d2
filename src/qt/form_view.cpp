#include "qt/form_view.h"

#include <QScreen>

#include "qt/accessibility.h"
#include "qt/screen_fit.h"
#include "qt/window_icon.h"

namespace qt {

FormView::FormView(toolkit::Window& form, FlushQueue& queue)
    : form_(form), queue_(queue), window_(std::make_unique<FormWindow>()) {
  InstallAccessibility();
  window_->setWindowIcon(WindowIcon());
  peers_.push_back(MakeWindowPeer(form, window_.get(), queue_));
  // Siblings are made in the order the layout made them: inside a panel that is the order in which they
  // cover one another.
  addPeers(form, window_.get());
  ApplyStackingOrder(form_);
  ApplyFocusOrder(form_);
  if (form_.contextMenu() != nullptr) menu_ = std::make_unique<MenuPeer>(*form_.contextMenu(), window_.get());
  queue_.setOnFlushed([this] { afterFlush(); });
}

FormView::~FormView() {
  queue_.setOnFlushed({});
  if (scrolling_ != nullptr) scrolling_->takeWidget();
}

void FormView::afterFlush() {
  std::size_t made = 0;
  for (const std::unique_ptr<Peer>& peer : peers_) {
    if (peer->widget() != nullptr) ++made;
  }
  if (made != widgetsMade_) ApplyFocusOrder(form_);
  widgetsMade_ = made;
}

void FormView::open() {
  flush();
  // Set before the window is shown, so that it is the focus from the moment the window is active. Qt
  // draws no focus frame until the keyboard moves the focus, like the system the window was made for.
  if (const QScreen* screen = window_->screen(); screen != nullptr) {
    scrolling_ = ScrollWhereTooLarge(*window_, screen->availableGeometry());
  }
  if (QWidget* first = widgetOf(toolkit::FirstToTakeFocus(form_.focusOrder()))) first->setFocus(Qt::OtherFocusReason);
  window_->show();
  if (scrolling_ != nullptr) scrolling_->showMaximized();
}

void FormView::addPeers(toolkit::Control& parent, QWidget* parentWidget) {
  for (toolkit::Control* child : parent.children()) {
    std::unique_ptr<Peer> peer = MakePeer(*child, parentWidget, queue_);
    if (peer == nullptr) continue;
    QWidget* widget = peer->widget();
    peers_.push_back(std::move(peer));
    addPeers(*child, widget);
  }
}

QWidget* FormView::widgetOf(const toolkit::Control* control) const {
  if (control == nullptr) return nullptr;
  auto* peer = dynamic_cast<Peer*>(control->peer());
  if (peer == nullptr) return nullptr;
  if (peer->widget() == nullptr) {
    peer->madeWidget();
    ApplyFocusOrder(form_);
  }
  return peer->widget();
}

}  // namespace qt
