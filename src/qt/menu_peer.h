#pragma once
// A window's headless menu as a Qt pop-up menu: one action per item, its shortcut working anywhere in the
// window, greyed out while the item is. A right click on the window's background opens it, and so do the
// context-menu key and Shift+F10 wherever the keyboard focus is; a right click on a list box or a button
// opens nothing, those being the controls with a use of their own.
#include <QMenu>
#include <QObject>
#include <QWidget>
#include <memory>
#include <vector>

#include "toolkit/menu.h"

class QAction;

namespace qt {

class MenuPeer : public QObject, public toolkit::MenuPeer {
 public:
  MenuPeer(toolkit::Menu& menu, QWidget* window);
  ~MenuPeer() override;
  MenuPeer(const MenuPeer&) = delete;
  MenuPeer& operator=(const MenuPeer&) = delete;

  void menuChanged() override;
  QMenu* menu() const { return menu_.get(); }
  // The action of item `index`.
  QAction* action(std::size_t index) const { return actions_.at(index); }
  // Opens the menu at a point of the screen.
  void popup(const QPoint& globalPosition);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void rebuild();
  // Where the keyboard opens the menu: at the focused widget, else at the window's top left corner.
  QPoint keyboardPosition() const;

  toolkit::Menu& model_;
  QWidget* window_;
  std::unique_ptr<QMenu> menu_;
  std::vector<QAction*> actions_;  // owned by the window
  QAction* opener_ = nullptr;      // Shift+F10 and the context-menu key
};

}  // namespace qt
