#pragma once
// The headless window framework: controls that hold their texts as CP932 bytes and plain properties.
// The handlers work on these; a peer (the Qt layer) is told of each change and mirrors it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/disk_name.h"
#include "base/folder.h"
#include "base/text_list.h"
#include "toolkit/menu.h"

namespace toolkit {

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

// An RGB colour, or one of the system's colours that the peer resolves.
struct Color {
  enum class System { None, ButtonFace, Window };
  std::uint8_t r = 0, g = 0, b = 0;
  System system = System::None;
  static constexpr Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {r, g, b, System::None}; }
  static constexpr Color SystemColor(System s) { return {0, 0, 0, s}; }
  bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color kMoneyGreen = Color::Rgb(192, 220, 192);
inline constexpr Color kWhite = Color::Rgb(255, 255, 255);
inline constexpr Color kButtonFace = Color::SystemColor(Color::System::ButtonFace);
inline constexpr Color kWindow = Color::SystemColor(Color::System::Window);
}  // namespace colors

enum class FontFace { Proportional, FixedPitch };

struct Font {
  FontFace face = FontFace::Proportional;
  int pixelSize = 12;
  bool bold = false;
  bool operator==(const Font&) const = default;
};

enum class ControlKind { Window, Label, GroupBox, ListBox, Button, FileList };

// What changed on a control, so that a peer knows what to update. Hint, Accessibility and Order are what a
// person's tools read (a tooltip, a screen reader, the Tab key): nothing of them paints.
enum class Aspect { Visibility, Text, Geometry, Items, Style, Hint, Accessibility, Order };

class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  virtual void controlChanged(Aspect aspect) = 0;
};

class Control {
 public:
  Control(ControlKind kind, std::string name, Control* parent, Rect bounds);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  Control* parent() const { return parent_; }
  const std::vector<Control*>& children() const { return children_; }

  bool visible() const { return visible_; }
  // Visible, and so is every control it stands in (a hidden panel hides its lists).
  bool showing() const;
  void setVisible(bool visible);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }

  // The text of a label, the caption of a group box, button or window.
  const base::Bytes& text() const { return text_; }
  virtual void setText(base::Bytes text);

  const Rect& bounds() const { return bounds_; }
  virtual void setWidth(int width);

  // The control's own font if it has one, else its parent's.
  Font font() const;
  void setFont(Font font);

  // The control's own background colour if it has one, else its parent's.
  Color color() const;
  void setColor(Color color);

  // The tooltip: lines broken by LF, empty for none.
  const base::Bytes& hint() const { return hint_; }
  void setHint(base::Bytes hint);

  // What a screen reader is told: the name (empty: the toolkit's own, as a window's caption), a longer
  // description, and whether the control is offered at all.
  const base::Bytes& accessibleName() const { return accessibleName_; }
  void setAccessibleName(base::Bytes name);
  const base::Bytes& accessibleDescription() const { return accessibleDescription_; }
  void setAccessibleDescription(base::Bytes description);
  bool offered() const { return offered_; }
  void setOffered(bool offered);

  // The order in which a screen reader goes through the children, which may differ from how they cover
  // one another; children left out follow those in it.
  const std::vector<Control*>& readingOrder() const { return readingOrder_; }
  void setReadingOrder(std::vector<Control*> order);

  void setPeer(ControlPeer* peer) { peer_ = peer; }
  ControlPeer* peer() const { return peer_; }

 protected:
  void changed(Aspect aspect) {
    if (peer_ != nullptr) peer_->controlChanged(aspect);
  }

 private:
  ControlKind kind_;
  std::string name_;
  Control* parent_;
  std::vector<Control*> children_;
  bool visible_ = true;
  base::Bytes text_;
  Rect bounds_;
  std::optional<Font> font_;
  std::optional<Color> color_;
  base::Bytes hint_;
  base::Bytes accessibleName_;
  base::Bytes accessibleDescription_;
  bool offered_ = true;
  std::vector<Control*> readingOrder_;
  ControlPeer* peer_ = nullptr;
};

// Auto: sizes itself to its text on one line (an empty text measures as one space). Fixed: keeps its size
// and clips. Wrapped: keeps its size and breaks the text at word boundaries.
enum class SizeMode { Auto, Fixed, Wrapped };

class Label : public Control {
 public:
  Label(std::string name, Control* parent, Rect bounds, SizeMode mode);
  SizeMode sizeMode() const { return mode_; }
  // An auto label given a width keeps it (and clips) until its text changes.
  bool sizesToText() const { return mode_ == SizeMode::Auto && sizesToText_; }
  void setText(base::Bytes text) override;
  void setWidth(int width) override;

 private:
  SizeMode mode_;
  bool sizesToText_ = true;
};

class GroupBox : public Control {
 public:
  GroupBox(std::string name, Control* parent, Rect bounds)
      : Control(ControlKind::GroupBox, std::move(name), parent, bounds) {}
};

class ListBox : public Control {
 public:
  ListBox(std::string name, Control* parent, Rect bounds)
      : Control(ControlKind::ListBox, std::move(name), parent, bounds) {}
  void clear();
  void add(std::string_view item);
  // Replaces every item at once.
  void setItems(base::TextList items);
  std::size_t count() const { return items_.size(); }
  std::string_view item(std::size_t index) const;
  const base::TextList& texts() const { return items_; }
  // A copy of every item, for comparing.
  std::vector<base::Bytes> items() const { return items_.toVector(); }

  // The rule that gives an item its tooltip: a plain function, so that a list of a million answers holds
  // no million tooltips, and a peer asks only for the item under the pointer. nullptr: no item has one.
  using ItemHint = base::Bytes (*)(std::string_view item);
  ItemHint itemHint() const { return itemHint_; }
  void setItemHint(ItemHint rule);
  base::Bytes itemHintOf(std::size_t index) const;

 private:
  base::TextList items_;
  ItemHint itemHint_ = nullptr;
};

class Button : public Control {
 public:
  Button(std::string name, Control* parent, Rect bounds)
      : Control(ControlKind::Button, std::move(name), parent, bounds) {}
  void setOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
  void click() {
    if (onClick_) onClick_();
  }

 private:
  std::function<void()> onClick_;
};

// The never-visible file list: the plain files of a folder that match a mask, sorted. Pointing it at a
// folder makes that folder the working directory and lists it.
class FileList : public Control {
 public:
  FileList(std::string name, Control* parent, Rect bounds);
  const base::Bytes& mask() const { return mask_; }
  void setMask(base::Bytes mask) { mask_ = std::move(mask); }
  // Enters the open folder, as a file list does, and lists it. Raises base::FileError when the folder cannot be
  // entered or read.
  void setDirectory(std::shared_ptr<const base::Folder> folder);
  // The folder listed; none before the first listing.
  const std::shared_ptr<const base::Folder>& directory() const { return directory_; }
  // Enters the open folder, as setDirectory does, and takes `items` as its listing: names listed from it
  // elsewhere with this list's mask, so that a folder of many files is not listed twice.
  void setListing(std::shared_ptr<const base::Folder> folder, std::vector<base::DiskName> items);
  void update();  // reads the folder again
  std::size_t count() const { return items_.size(); }
  // The names as the file system gives them; a window shows one only through base::FileNameForWindow.
  const base::DiskName& item(std::size_t index) const { return items_.at(index); }
  const std::vector<base::DiskName>& items() const { return items_; }
  int selected() const { return selected_; }
  void select(int index) { selected_ = index; }

 private:
  base::Bytes mask_ = "*.*";
  std::shared_ptr<const base::Folder> directory_;
  std::vector<base::DiskName> items_;
  int selected_ = -1;
};

// The top-level window: owns every control beneath it.
class Window : public Control {
 public:
  Window(std::string name, Rect clientArea);
  template <typename T, typename... Args>
  T* make(Args&&... args) {
    auto control = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = control.get();
    owned_.push_back(std::move(control));
    return raw;
  }

  // The window's direct children, bottom to top.
  const std::vector<Control*>& stackingOrder() const { return stackingOrder_; }
  void setStackingOrder(std::vector<Control*> order);
  // The keyboard focus order (Tab), across the whole window.
  const std::vector<Control*>& focusOrder() const { return focusOrder_; }
  void setFocusOrder(std::vector<Control*> order);
  // The menu a right click on the window's background opens, or nullptr for none. Set before a peer is
  // attached; the window does not own it.
  Menu* contextMenu() const { return contextMenu_; }
  void setContextMenu(Menu* menu) { contextMenu_ = menu; }

 protected:
  // A window may fill these in place while it lays itself out, before a peer is attached; later changes go
  // through the setters, so that the peer hears of them.
  std::vector<Control*> stackingOrder_;
  std::vector<Control*> focusOrder_;

 private:
  std::vector<std::unique_ptr<Control>> owned_;
  Menu* contextMenu_ = nullptr;
};

// Calls visit for every control beneath root, depth first, each before its children.
void ForEachControl(Control& root, const std::function<void(Control&)>& visit);

// The control that has the keyboard focus when the window opens: the first of the focus order that can
// take it (a list box or button that is showing), or nullptr.
Control* FirstToTakeFocus(const std::vector<Control*>& focusOrder);

}  // namespace toolkit
