/*
 * Keeps a menu's items in the order they were added, so an index handed out stays valid, and tells
 * the peer after an addition or a real change of state; an index out of range throws from at().
 */
#include "toolkit/menu.h"

namespace toolkit {

std::size_t Menu::add(base::Bytes text, std::string shortcut, std::function<void()> onChoose) {
  items_.push_back({std::move(text), std::move(shortcut), true, std::move(onChoose)});
  if (peer_ != nullptr) peer_->menuChanged();
  return items_.size() - 1;
}

std::size_t Menu::addCheck(base::Bytes text, std::string shortcut, std::function<void()> onChoose) {
  items_.push_back({std::move(text), std::move(shortcut), true, std::move(onChoose), true, false});
  if (peer_ != nullptr) peer_->menuChanged();
  return items_.size() - 1;
}

void Menu::setChecked(std::size_t index, bool checked) {
  MenuItem& item = items_.at(index);
  if (item.checked == checked) return;
  item.checked = checked;
  if (peer_ != nullptr) peer_->menuChanged();
}

void Menu::setEnabled(std::size_t index, bool enabled) {
  MenuItem& item = items_.at(index);
  if (item.enabled == enabled) return;
  item.enabled = enabled;
  if (peer_ != nullptr) peer_->menuChanged();
}

bool Menu::choose(std::size_t index) {
  const MenuItem& item = items_.at(index);
  if (!item.enabled || !item.onChoose) return false;
  // The reference points into items_, so the handler may check or disable items but must not add
  // any: growth could move the one running.
  item.onChoose();
  return true;
}

}  // namespace toolkit
