#pragma once
// A headless pop-up menu: items with a text (CP932 bytes), a keyboard shortcut and whether they can be
// chosen now. A peer (the Qt layer) shows it and is told when an item is turned on or off.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "base/bytes.h"

namespace toolkit {

struct MenuItem {
  base::Bytes text;
  // The key that chooses the item from anywhere in the window, as its modifiers and key name joined by "+"
  // ("Ctrl+Shift+C"); empty for none.
  std::string shortcut;
  bool enabled = true;
  std::function<void()> onChoose;
  // A check item shows whether it is on; its handler sets that (setChecked), choosing it changes nothing by
  // itself.
  bool checkable = false;
  bool checked = false;
};

class MenuPeer {
 public:
  virtual ~MenuPeer() = default;
  virtual void menuChanged() = 0;
};

class Menu {
 public:
  Menu() = default;
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  // Appends an item, enabled; returns its index.
  std::size_t add(base::Bytes text, std::string shortcut, std::function<void()> onChoose);
  // Appends a check item, enabled and off; returns its index.
  std::size_t addCheck(base::Bytes text, std::string shortcut, std::function<void()> onChoose);
  std::size_t count() const { return items_.size(); }
  const MenuItem& item(std::size_t index) const { return items_.at(index); }
  void setEnabled(std::size_t index, bool enabled);
  void setChecked(std::size_t index, bool checked);
  // Runs the item's handler, whether it was chosen from the menu or by its shortcut; a disabled item does
  // nothing. Returns whether the handler ran.
  bool choose(std::size_t index);

  // What a screen reader calls the menu.
  const base::Bytes& accessibleName() const { return accessibleName_; }
  void setAccessibleName(base::Bytes name) { accessibleName_ = std::move(name); }

  void setPeer(MenuPeer* peer) { peer_ = peer; }
  MenuPeer* peer() const { return peer_; }

 private:
  std::vector<MenuItem> items_;
  base::Bytes accessibleName_;
  MenuPeer* peer_ = nullptr;
};

}  // namespace toolkit
