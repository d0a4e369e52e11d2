#include "qt/menu_peer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QContextMenuEvent>
#include <QKeySequence>

#include "qt/display.h"

namespace qt {

namespace {

// Whether a right click at this widget falls on a list box or a button (or a part of one, as a list's
// scroll bar), which have a use of their own.
bool OnControlOfItsOwn(QWidget* widget, const QWidget* window) {
  for (; widget != nullptr && widget != window; widget = widget->parentWidget()) {
    if (qobject_cast<QAbstractItemView*>(widget) != nullptr) return true;
    if (qobject_cast<QAbstractButton*>(widget) != nullptr) return true;
  }
  return false;
}

}  // namespace

MenuPeer::MenuPeer(toolkit::Menu& menu, QWidget* window)
    : model_(menu), window_(window), menu_(std::make_unique<QMenu>()) {
  // A pop-up of its own rather than a child of the window, whose children are the controls' widgets alone.
  // In the face and size of the program's message boxes, so that Japanese is drawn in a Japanese face.
  menu_->setFont(QtFont({toolkit::FontFace::Proportional, 12, false}));
  opener_ = new QAction(window_);
  opener_->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
  opener_->setShortcutContext(Qt::WindowShortcut);
  connect(opener_, &QAction::triggered, this, [this] { popup(keyboardPosition()); });
  window_->addAction(opener_);
  window_->installEventFilter(this);
  model_.setPeer(this);
  rebuild();
}

MenuPeer::~MenuPeer() {
  if (model_.peer() == this) model_.setPeer(nullptr);
  window_->removeEventFilter(this);
  menu_.reset();
  for (QAction* action : actions_) delete action;
  delete opener_;
}

void MenuPeer::menuChanged() { rebuild(); }

void MenuPeer::rebuild() {
  menu_->setAccessibleName(DisplayText(model_.accessibleName()));
  while (actions_.size() < model_.count()) {
    const std::size_t index = actions_.size();
    const toolkit::MenuItem& item = model_.item(index);
    auto* action = new QAction(DisplayText(item.text), window_);
    action->setShortcut(QKeySequence(QString::fromStdString(item.shortcut), QKeySequence::PortableText));
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    action->setCheckable(item.checkable);
    connect(action, &QAction::triggered, this, [this, index] { model_.choose(index); });
    window_->addAction(action);  // its shortcut works while the menu is closed
    menu_->addAction(action);
    actions_.push_back(action);
  }
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    actions_[i]->setEnabled(model_.item(i).enabled);
    // Qt flips a check item when it is triggered; the model's handler decides whether it is on.
    actions_[i]->setChecked(model_.item(i).checked);
  }
}

void MenuPeer::popup(const QPoint& globalPosition) { menu_->popup(globalPosition); }

QPoint MenuPeer::keyboardPosition() const {
  const QWidget* at = window_->focusWidget() != nullptr ? window_->focusWidget() : window_;
  return at->mapToGlobal(at == window_ ? QPoint(0, 0) : at->rect().center());
}

bool MenuPeer::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_ || event->type() != QEvent::ContextMenu) return false;
  auto* request = static_cast<QContextMenuEvent*>(event);
  if (request->reason() != QContextMenuEvent::Mouse) {
    popup(keyboardPosition());
    return true;
  }
  // A click on a label or a group box comes up to the window, as they take no click of their own.
  if (!OnControlOfItsOwn(window_->childAt(window_->mapFromGlobal(request->globalPos())), window_)) {
    popup(request->globalPos());
  }
  return true;
}

}  // namespace qt
