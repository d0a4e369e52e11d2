/*
 * Holds the state of a window's controls without drawing anything and reports changes to an
 * attached peer. Control setters store the new value first and then call changed(), so a peer can
 * read it back through the getters. Parent and child pointers form a tree: visibility, font and
 * colour are found by climbing it, and ForEachControl walks down it. File lists replace their
 * listing without notifying a peer.
 */
#include "toolkit/controls.h"

#include <stdexcept>

#include "base/files.h"

namespace toolkit {

Control::Control(ControlKind kind, std::string name, Control* parent, Rect bounds)
    : kind_(kind), name_(std::move(name)), parent_(parent), bounds_(bounds) {
  if (parent_ != nullptr) parent_->children_.push_back(this);
}

bool Control::showing() const {
  for (const Control* c = this; c != nullptr; c = c->parent()) {
    if (!c->visible()) return false;
  }
  return true;
}

void Control::setVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  changed(Aspect::Visibility);
}

void Control::setText(base::Bytes text) {
  if (text_ == text) return;
  text_ = std::move(text);
  changed(Aspect::Text);
}

void Control::setWidth(int width) {
  if (bounds_.width == width) return;
  bounds_.width = width;
  changed(Aspect::Geometry);
}

Font Control::font() const {
  // An own font wins; otherwise the call climbs until an ancestor has one, and a root without one
  // yields the default Font, 12 pixels and proportional.
  if (font_) return *font_;
  return parent_ != nullptr ? parent_->font() : Font{};
}

void Control::setFont(Font font) {
  font_ = font;
  changed(Aspect::Style);
}

Color Control::color() const {
  if (color_) return *color_;
  return parent_ != nullptr ? parent_->color() : colors::kButtonFace;
}

void Control::setColor(Color color) {
  color_ = color;
  changed(Aspect::Style);
}

void Control::setHint(base::Bytes hint) {
  if (hint_ == hint) return;
  hint_ = std::move(hint);
  changed(Aspect::Hint);
}

void Control::setAccessibleName(base::Bytes name) {
  if (accessibleName_ == name) return;
  accessibleName_ = std::move(name);
  changed(Aspect::Accessibility);
}

void Control::setAccessibleDescription(base::Bytes description) {
  if (accessibleDescription_ == description) return;
  accessibleDescription_ = std::move(description);
  changed(Aspect::Accessibility);
}

void Control::setOffered(bool offered) {
  if (offered_ == offered) return;
  offered_ = offered;
  changed(Aspect::Accessibility);
}

void Control::setReadingOrder(std::vector<Control*> order) {
  if (readingOrder_ == order) return;
  readingOrder_ = std::move(order);
  changed(Aspect::Order);
}

Label::Label(std::string name, Control* parent, Rect bounds, SizeMode mode)
    : Control(ControlKind::Label, std::move(name), parent, bounds), mode_(mode) {}

void Label::setText(base::Bytes text) {
  if (text == this->text()) return;
  // A new text ends a width set by hand, and the flag flips before the notice so that a peer
  // asking sizesToText() sees true. With width 80 set, repeating the same text returns above and
  // keeps the 80.
  if (mode_ == SizeMode::Auto && !sizesToText_) {
    sizesToText_ = true;
    changed(Aspect::Geometry);
  }
  Control::setText(std::move(text));
}

void Label::setWidth(int width) {
  if (mode_ == SizeMode::Auto && sizesToText_) {
    sizesToText_ = false;
    Control::setWidth(width);
    // Control::setWidth stays silent when the width is unchanged, as with 80 on a label already 80
    // wide, so this notice is what reports that the label stopped sizing itself.
    changed(Aspect::Geometry);
    return;
  }
  Control::setWidth(width);
}

void ListBox::clear() {
  if (items_.empty()) return;
  items_.clear();
  changed(Aspect::Items);
}

void ListBox::add(std::string_view item) {
  items_.push_back(item);
  changed(Aspect::Items);
}

std::string_view ListBox::item(std::size_t index) const {
  if (index >= items_.size()) throw std::out_of_range("list item");
  return items_[index];
}

void ListBox::setItems(base::TextList items) {
  // Only empty over empty is skipped; equal lists with items are not compared and are reported.
  if (items_.empty() && items.empty()) return;
  items_ = std::move(items);
  changed(Aspect::Items);
}

void ListBox::setItemHint(ItemHint rule) {
  if (itemHint_ == rule) return;
  itemHint_ = rule;
  changed(Aspect::Hint);
}

base::Bytes ListBox::itemHintOf(std::size_t index) const {
  // Fetched before the rule is looked at, so a bad index throws out_of_range even with no rule
  // set.
  const std::string_view text = item(index);
  return itemHint_ != nullptr ? itemHint_(text) : base::Bytes();
}

FileList::FileList(std::string name, Control* parent, Rect bounds)
    : Control(ControlKind::FileList, std::move(name), parent, bounds) {
  Control::setVisible(false);
}

void FileList::setDirectory(std::shared_ptr<const base::Folder> folder) {
  // Entering comes first: if it throws, the previous folder, names and selection all remain.
  base::EnterFolder(*folder);
  directory_ = std::move(folder);
  update();
}

void FileList::setListing(std::shared_ptr<const base::Folder> folder, std::vector<base::DiskName> items) {
  base::EnterFolder(*folder);
  directory_ = std::move(folder);
  items_ = std::move(items);
  selected_ = -1;
}

void FileList::update() {
  // Needs a folder from setDirectory or setListing first, since directory_ starts out null.
  items_ = base::ListPlainFiles(*directory_, mask_);
  selected_ = -1;
}

Window::Window(std::string name, Rect clientArea)
    : Control(ControlKind::Window, std::move(name), nullptr, clientArea) {}

void Window::setStackingOrder(std::vector<Control*> order) {
  if (stackingOrder_ == order) return;
  stackingOrder_ = std::move(order);
  changed(Aspect::Order);
}

void Window::setFocusOrder(std::vector<Control*> order) {
  if (focusOrder_ == order) return;
  focusOrder_ = std::move(order);
  changed(Aspect::Order);
}

void ForEachControl(Control& root, const std::function<void(Control&)>& visit) {
  // The root itself is not visited. The loop runs over the live child list, so visit must not
  // create a control under the parent being walked: growing that vector would invalidate the
  // iteration.
  for (Control* child : root.children()) {
    visit(*child);
    ForEachControl(*child, visit);
  }
}

Control* FirstToTakeFocus(const std::vector<Control*>& focusOrder) {
  for (Control* control : focusOrder) {
    const bool takesFocus = control->kind() == ControlKind::ListBox || control->kind() == ControlKind::Button;
    if (takesFocus && control->showing()) return control;
  }
  return nullptr;
}

}  // namespace toolkit
