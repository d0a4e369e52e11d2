/*
 * Mirrors headless controls onto Qt widgets. A change to a control reaches Peer::controlChanged,
 * which gathers aspect bits and puts the peer into the FlushQueue; a flush, posted to the event
 * loop or called directly, has the waiting peers apply their bits through their own update. Labels
 * and list boxes that do not sit directly on the window get their widgets late, once the control
 * is showing or madeWidget asks, and are then brought up to date in full. Peers must be destroyed
 * before their control and their queue, as ~Peer uses both.
 */
#include "qt/peers.h"

#include <QHash>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <climits>

#include "qt/accessibility.h"
#include "qt/display.h"

namespace qt {

using toolkit::Aspect;

namespace {

// Every bit is set, whichever aspects exist, so a full update needs no list of them.
constexpr unsigned kAllAspects = ~0u;

QRect ToQRect(const toolkit::Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

// Works on a copy of the widget's palette, so that the other roles keep their colours.
void FillWith(QWidget* widget, const QColor& color, QPalette::ColorRole role) {
  QPalette palette = widget->palette();
  palette.setColor(role, color);
  widget->setPalette(palette);
}

// Keeps the decoded text and the font, because an auto label's size is worked out from both
// whenever one of them or the bounds change.
class LabelPeer : public Peer {
 public:
  LabelPeer(toolkit::Label& label, QWidget* parent, FlushQueue& queue)
      : Peer(label, queue), label_(label), parent_(parent) {}
  QWidget* widget() const override { return widget_; }

 protected:
  QWidget* makeWidget() override {
    widget_ = new LabelWidget(parent_);
    return widget_;
  }
  void update(unsigned aspects) override {
    if (aspects & Bit(Aspect::Text)) shown_ = DisplayText(label_.text());
    if (aspects & Bit(Aspect::Style)) {
      font_ = label_.font();
      qfont_ = QtFont(font_);
      widget_->setFont(qfont_);
    }
    // Comes after the text and style steps: placement() reads shown_, font_ and qfont_, which must
    // be current by now.
    if (aspects & (Bit(Aspect::Text) | Bit(Aspect::Style) | Bit(Aspect::Geometry))) {
      widget_->setGeometry(placement());
      widget_->setContent(shown_, QtColor(label_.color()), label_.sizeMode() == toolkit::SizeMode::Wrapped);
    }
    if (aspects & Bit(Aspect::Visibility)) widget_->setVisible(label_.visible());
  }

 private:
  // An auto label is one line of its font high, and as wide as its text unless it was given a width.
  QRect placement() const {
    const toolkit::Rect& b = label_.bounds();
    int width = b.width;
    int height = b.height;
    if (label_.sizeMode() == toolkit::SizeMode::Auto) {
      height = font_.pixelSize;
      // With 6-pixel cells, a five-byte text in a 12-pixel fixed-pitch font becomes 30 wide and 12
      // high.
      if (label_.sizesToText()) width = TextWidth(label_.text(), shown_, font_, qfont_);
    }
    // The cap holds for a width given by the layout too, and a negative size becomes 0.
    return QRect(b.left, b.top, std::clamp(width, 0, kMaxLabelWidth), std::max(height, 0));
  }

  toolkit::Label& label_;
  QWidget* parent_;
  LabelWidget* widget_ = nullptr;
  QString shown_;
  toolkit::Font font_;
  QFont qfont_;
};

// Makes its widget in the constructor, unlike labels and list boxes: FormView::addPeers hands it
// to the box's children as their parent.
class GroupBoxPeer : public Peer {
 public:
  GroupBoxPeer(toolkit::GroupBox& box, QWidget* parent, FlushQueue& queue)
      : Peer(box, queue), widget_(new GroupBoxWidget(parent)) {}
  QWidget* widget() const override { return widget_; }

 protected:
  void update(unsigned aspects) override {
    const toolkit::Control& box = control();
    if (aspects & Bit(Aspect::Text)) caption_ = DisplayText(box.text());
    // The font goes first, since setContent measures the caption with the widget's own font.
    if (aspects & Bit(Aspect::Style)) widget_->setFont(QtFont(box.font()));
    if (aspects & (Bit(Aspect::Text) | Bit(Aspect::Style))) {
      widget_->setContent(caption_, QtColor(box.color()), box.font().pixelSize);
    }
    if (aspects & Bit(Aspect::Geometry)) widget_->setGeometry(ToQRect(box.bounds()));
    if (aspects & Bit(Aspect::Visibility)) widget_->setVisible(box.visible());
  }

 private:
  GroupBoxWidget* widget_;
  QString caption_;
};

// The view shows rows through a ListBoxModel that reads the headless list directly; no items are
// copied into Qt.
class ListBoxPeer : public Peer {
 public:
  ListBoxPeer(toolkit::ListBox& list, QWidget* parent, FlushQueue& queue)
      : Peer(list, queue), list_(list), parent_(parent) {}
  QWidget* widget() const override { return widget_; }

 protected:
  QWidget* makeWidget() override {
    widget_ = new QListView(parent_);
    // The view is the model's parent, so the two are deleted together.
    model_ = new ListBoxModel(list_, widget_);
    // The view may take one row's size for all, which keeps long lists quick. This holds because
    // the model gives every row the same size hint.
    widget_->setUniformItemSizes(true);
    widget_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget_->setTextElideMode(Qt::ElideNone);
    widget_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widget_->setFocusPolicy(Qt::StrongFocus);
    widget_->setModel(model_);
    return widget_;
  }
  void update(unsigned aspects) override {
    const toolkit::Control& list = control();
    if (aspects & Bit(Aspect::Style)) {
      widget_->setFont(QtFont(list.font()));
      FillWith(widget_, QtColor(list.color()), QPalette::Base);
    }
    // One item is one line of the list's font high.
    if (aspects & (Bit(Aspect::Items) | Bit(Aspect::Style))) model_->reload(list.font().pixelSize);
    if (aspects & Bit(Aspect::Geometry)) widget_->setGeometry(ToQRect(list.bounds()));
    if (aspects & Bit(Aspect::Visibility)) widget_->setVisible(list.visible());
  }

 private:
  const toolkit::ListBox& list_;
  QWidget* parent_;
  QListView* widget_ = nullptr;
  ListBoxModel* model_ = nullptr;
};

// A push button that Enter clicks as well as Space while it has the focus, as on the system the window was
// made for. It is never a default button, whose frame would change how it looks.
class ButtonWidget : public QPushButton {
 public:
  explicit ButtonWidget(QWidget* parent) : QPushButton(parent) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the keypad carries KeypadModifier, so that one is disregarded; with Shift, Ctrl or
    // Alt the key goes on to Qt.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      // Holding the key down clicks once. The repeats are accepted as well, so that they go no
      // further.
      if (!event->isAutoRepeat()) click();
      event->accept();
      return;
    }
    QPushButton::keyPressEvent(event);
  }
};

class ButtonPeer : public Peer {
 public:
  ButtonPeer(toolkit::Button& button, QWidget* parent, FlushQueue& queue)
      : Peer(button, queue), widget_(new ButtonWidget(parent)) {
    widget_->setAutoDefault(false);
    // The connection lives as long as the widget, not the peer, and holds the button by reference:
    // the control must exist for as long as the widget can be clicked.
    QObject::connect(widget_, &QPushButton::clicked, widget_, [&button] { button.click(); });
  }
  QWidget* widget() const override { return widget_; }

 protected:
  void update(unsigned aspects) override {
    const toolkit::Control& button = control();
    if (aspects & Bit(Aspect::Text)) widget_->setText(DisplayText(button.text()));
    if (aspects & Bit(Aspect::Style)) widget_->setFont(QtFont(button.font()));
    if (aspects & Bit(Aspect::Geometry)) widget_->setGeometry(ToQRect(button.bounds()));
    if (aspects & Bit(Aspect::Visibility)) widget_->setVisible(button.visible());
  }

 private:
  QPushButton* widget_;
};

// The top-level window: caption, client size, colour and font. Showing it is the program's business.
class WindowPeer : public Peer {
 public:
  WindowPeer(toolkit::Window& window, QWidget* widget, FlushQueue& queue) : Peer(window, queue), widget_(widget) {
    // Has Qt paint the background with the palette's Window role, which the style step sets.
    widget_->setAutoFillBackground(true);
  }
  QWidget* widget() const override { return widget_; }

 protected:
  void update(unsigned aspects) override {
    const toolkit::Control& window = control();
    if (aspects & Bit(Aspect::Text)) widget_->setWindowTitle(DisplayText(window.text()));
    if (aspects & Bit(Aspect::Style)) {
      widget_->setFont(QtFont(window.font()));
      FillWith(widget_, QtColor(window.color()), QPalette::Window);
    }
    // Only the size is taken over; the left and top of the bounds are not used.
    if (aspects & Bit(Aspect::Geometry)) widget_->resize(window.bounds().width, window.bounds().height);
    // FormView builds this peer before those of the children, so the first run finds no widgets to
    // order. Its constructor applies both orders again afterwards.
    if (aspects & Bit(Aspect::Order)) {
      ApplyStackingOrder(static_cast<const toolkit::Window&>(window));
      ApplyFocusOrder(static_cast<const toolkit::Window&>(window));
    }
  }

 private:
  QWidget* widget_;
};

}  // namespace

// --- FlushQueue

FlushQueue::FlushQueue() : context_(std::make_unique<QObject>()) {}

FlushQueue::~FlushQueue() {
  for (Peer* peer : dirty_) peer->queued_ = false;
}

// A peer has at most one entry waiting, and the event loop at most one posted call, so many
// changes in a row cost one flush. After a direct flush the posted call still comes, and finds
// either nothing or newer changes.
void FlushQueue::markDirty(Peer* peer) {
  if (!peer->queued_) {
    peer->queued_ = true;
    dirty_.push_back(peer);
  }
  if (!posted_) {
    posted_ = true;
    // Tied to context_, the call is dropped if the queue is destroyed before it runs.
    QMetaObject::invokeMethod(
        context_.get(),
        [this] {
          posted_ = false;
          flush();
        },
        Qt::QueuedConnection);
  }
}

void FlushQueue::flush() {
  const bool any = !dirty_.empty();
  // Applying a container's style re-marks its children, which then join the end of this same pass.
  for (std::size_t i = 0; i < dirty_.size(); ++i) {
    Peer* peer = dirty_[i];
    // Cleared before apply, so that a change made while applying queues the peer again instead of
    // being lost.
    peer->queued_ = false;
    peer->apply();
  }
  dirty_.clear();
  // Called after the list is emptied, so changes made by the callback wait for a new flush. A
  // flush that had nothing to do does not call it.
  if (any && onFlushed_) onFlushed_();
}

// Must not happen during a flush, as erasing shifts the entries that flush is counting through.
void FlushQueue::forget(Peer* peer) { std::erase(dirty_, peer); }

// --- Peer

Peer::Peer(toolkit::Control& control, FlushQueue& queue) : control_(control), queue_(queue) { control_.setPeer(this); }

Peer::~Peer() {
  // Another peer may have taken over the control since; its registration is left alone.
  if (control_.peer() == this) control_.setPeer(nullptr);
  queue_.forget(this);
}

// Leaves the widget untouched: two text changes before a flush cost one update, which reads the
// latest text.
void Peer::controlChanged(toolkit::Aspect aspect) {
  pending_ |= Bit(aspect);
  queue_.markDirty(this);
}

void Peer::apply() {
  unsigned aspects = pending_;
  // A peer can still be in the queue after madeWidget has done its work.
  if (aspects == 0) return;
  if (widget() == nullptr) {
    // The bits stay in pending_, but the peer leaves the queue. It is the parent's apply that
    // queues it again, when the parent's visibility or style changes, or a change of its own.
    if (!control_.showing()) return;  // the changes wait until the control is seen
    make();
    aspects = kAllAspects;
  }
  // Cleared before updating, so that bits raised meanwhile are kept for the next round.
  pending_ = 0;
  bringUpToDate(aspects);
  for (toolkit::Control* child : control_.children()) {
    auto* peer = dynamic_cast<Peer*>(child->peer());
    if (peer == nullptr) continue;
    // Children without a font or colour of their own take their parent's, and a child not made yet may now
    // be seen.
    if (aspects & Bit(Aspect::Style)) {
      // Style moves down one level per apply, and the children's own apply carries it further.
      peer->controlChanged(Aspect::Style);
    } else if ((aspects & Bit(Aspect::Visibility)) && peer->widget() == nullptr) {
      peer->controlChanged(Aspect::Visibility);
    }
    // A child's place in what a screen reader reads is its parent's reading order.
    if (aspects & Bit(Aspect::Order)) peer->controlChanged(Aspect::Accessibility);
  }
}

void Peer::bringUpToDate(unsigned aspects) {
  update(aspects);
  QWidget* made = widget();
  if (aspects & Bit(Aspect::Hint)) {
    const QString tip = DisplayText(control_.hint());
    if (made->toolTip() != tip) made->setToolTip(tip);
  }
  if (aspects & Bit(Aspect::Accessibility)) MirrorAccessibility(control_, *made);
}

void Peer::applyAll() {
  // One on the window itself is made at once, as the window stacks its own children.
  if (widget() == nullptr && control_.parent()->kind() == toolkit::ControlKind::Window) makeWidget();
  // A window peer is given its widget at construction, so the parent is looked at above only for
  // child controls.
  pending_ = kAllAspects;
  if (widget() != nullptr) {
    apply();
  } else {
    queue_.markDirty(this);
  }
}

// Makes the widget even while the control is not showing. The full update covers whatever was
// pending.
QWidget* Peer::madeWidget() {
  if (widget() == nullptr) {
    make();
    pending_ = 0;
    bringUpToDate(kAllAspects);
  }
  return widget();
}

void Peer::make() {
  QWidget* made = makeWidget();
  // Stacked where it would be had it been made with its siblings: beneath the next one already made.
  const std::vector<toolkit::Control*>& siblings = control_.parent()->children();
  // A new widget starts on top of its siblings. Of A, B, C and D with A and D made, B goes beneath
  // D; with no later sibling made, it stays on top. The control must be among its parent's
  // children, as the search steps past it.
  auto next = std::find(siblings.begin(), siblings.end(), &control_);
  for (++next; next != siblings.end(); ++next) {
    const auto* peer = dynamic_cast<const Peer*>((*next)->peer());
    if (peer != nullptr && peer->widget() != nullptr) {
      made->stackUnder(peer->widget());
      return;
    }
  }
}

// --- LabelWidget

LabelWidget::LabelWidget(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void LabelWidget::setContent(QString text, QColor background, bool wrap) {
  // Equal content asks for no repaint.
  if (text == text_ && background == background_ && wrap == wrap_) return;
  text_ = std::move(text);
  background_ = background;
  wrap_ = wrap;
  update();
}

void LabelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), background_);
  if (text_.isEmpty()) return;
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::WindowText));
  // Without wrapping, a line break in the text is drawn as a space.
  const int flags = Qt::AlignLeft | Qt::AlignTop | (wrap_ ? Qt::TextWordWrap : Qt::TextSingleLine);
  painter.drawText(rect(), flags, text_);
}

// --- GroupBoxWidget

GroupBoxWidget::GroupBoxWidget(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void GroupBoxWidget::setContent(QString caption, QColor background, int captionHeight) {
  caption_ = std::move(caption);
  background_ = background;
  captionHeight_ = captionHeight;
  // Measured here once rather than at each paint, so a new font needs another call.
  captionWidth_ = caption_.isEmpty() ? 0 : std::min(QFontMetrics(font()).horizontalAdvance(caption_), kMaxLabelWidth);
  update();
}

void GroupBoxWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), background_);
  // The etched frame: a shadow line, and a highlight line one pixel right and below it.
  const int top = captionHeight_ / 2 - 1;
  // A 100 by 50 box with a 12-pixel caption has top 5, level with the caption's middle. drawRect
  // covers one pixel more than the given size, so the shadow takes columns 0 to 98 and rows 5 to
  // 48, and the highlight ends on the last pixels, 99 and 49.
  const QRect shadow(0, top, width() - 2, height() - 2 - top);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(shadow.translated(1, 1));
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(shadow);
  if (caption_.isEmpty()) return;
  painter.setFont(font());
  const QRect captionRect(8, 0, captionWidth_, captionHeight_);
  // Wipes out the piece of frame behind the caption before the text is drawn.
  painter.fillRect(captionRect, background_);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
}

// --- ListBoxModel

ListBoxModel::ListBoxModel(const toolkit::ListBox& list, QObject* parent) : QAbstractListModel(parent), list_(list) {}

void ListBoxModel::reload(int itemHeight) {
  beginResetModel();
  // Qt counts rows in int, so a longer list is cut there. The count then stays fixed until the
  // next reload, even if the headless list changes.
  rows_ = static_cast<int>(std::min<std::size_t>(list_.count(), static_cast<std::size_t>(INT_MAX)));
  itemHeight_ = itemHeight;
  endResetModel();
}

// A valid parent is a row, and rows of a flat list have no children.
int ListBoxModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_) return {};
  if (role == Qt::SizeHintRole) return QSize(1, itemHeight_);
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  // The headless list may already hold other items until the next flush resets the model.
  const auto row = static_cast<std::size_t>(index.row());
  if (row >= list_.count()) return QString();
  if (role == Qt::ToolTipRole) return DisplayText(list_.itemHintOf(row));
  return DisplayText(list_.item(row));
}

// --- orders

QWidget* MadeWidgetOf(const toolkit::Control* control) {
  const auto* peer = control != nullptr ? dynamic_cast<const Peer*>(control->peer()) : nullptr;
  return peer != nullptr ? peer->widget() : nullptr;
}

void ApplyStackingOrder(const toolkit::Window& window) {
  for (const toolkit::Control* control : window.stackingOrder()) {
    // Each raise puts its widget above all the others, so the last control in the order ends on
    // top.
    if (QWidget* widget = MadeWidgetOf(control)) widget->raise();
  }
}

void ApplyFocusOrder(const toolkit::Window& window) {
  QWidget* previous = nullptr;
  for (const toolkit::Control* control : window.focusOrder()) {
    QWidget* widget = MadeWidgetOf(control);
    if (widget == nullptr) continue;
    // Controls without a widget are passed over: with B not made, A, B, C links A to C. The order
    // must be applied again once B exists.
    if (previous != nullptr) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

// --- making peers

std::unique_ptr<Peer> MakePeer(toolkit::Control& control, QWidget* parentWidget, FlushQueue& queue) {
  std::unique_ptr<Peer> peer;
  switch (control.kind()) {
    case toolkit::ControlKind::Label:
      peer = std::make_unique<LabelPeer>(static_cast<toolkit::Label&>(control), parentWidget, queue);
      break;
    case toolkit::ControlKind::GroupBox:
      peer = std::make_unique<GroupBoxPeer>(static_cast<toolkit::GroupBox&>(control), parentWidget, queue);
      break;
    case toolkit::ControlKind::ListBox:
      peer = std::make_unique<ListBoxPeer>(static_cast<toolkit::ListBox&>(control), parentWidget, queue);
      break;
    case toolkit::ControlKind::Button:
      peer = std::make_unique<ButtonPeer>(static_cast<toolkit::Button&>(control), parentWidget, queue);
      break;
    case toolkit::ControlKind::FileList:
    case toolkit::ControlKind::Window:
      // Tells FormView::addPeers to skip the control together with its children.
      return nullptr;
  }
  // Left until the peer is fully constructed, because it relies on virtual methods of the derived
  // class.
  peer->applyAll();
  return peer;
}

std::unique_ptr<Peer> MakeWindowPeer(toolkit::Window& window, QWidget* widget, FlushQueue& queue) {
  auto peer = std::make_unique<WindowPeer>(window, widget, queue);
  peer->applyAll();
  return peer;
}

}  // namespace qt
