#pragma once
// Peers mirror headless controls onto Qt widgets. A control's change only marks its peer dirty; one flush,
// posted to the event loop once per batch, brings every dirty peer's widget up to date. So a handler that
// rewrites a label thousands of times costs one widget update, and the user sees only the finished state.
#include <QAbstractListModel>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "toolkit/controls.h"

class QListView;
class QPushButton;

namespace qt {

class Peer;

// The dirty peers of the batch, and the one queued flush that applies them.
class FlushQueue {
 public:
  FlushQueue();
  ~FlushQueue();
  FlushQueue(const FlushQueue&) = delete;
  FlushQueue& operator=(const FlushQueue&) = delete;

  void markDirty(Peer* peer);
  // Applies every dirty peer now (the queued flush does the same when the event loop gets to it).
  void flush();
  bool pending() const { return !dirty_.empty(); }
  void forget(Peer* peer);
  // Runs after each flush that brought a widget up to date: for what depends on several controls at once.
  void setOnFlushed(std::function<void()> onFlushed) { onFlushed_ = std::move(onFlushed); }

 private:
  std::vector<Peer*> dirty_;
  std::function<void()> onFlushed_;
  bool posted_ = false;
  std::unique_ptr<QObject> context_;  // the posted flush is dropped with it
};

class Peer : public toolkit::ControlPeer {
 public:
  Peer(toolkit::Control& control, FlushQueue& queue);
  ~Peer() override;
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  void controlChanged(toolkit::Aspect aspect) final;
  // Brings the widget up to date with the aspects changed since the last flush; makes it first if the
  // control is now seen.
  void apply();
  // Applies every aspect, right after the peer is made: a widget left for later (see makeWidget) waits for
  // the next flush.
  void applyAll();

  toolkit::Control& control() const { return control_; }
  // The widget, or nullptr while it is not made yet (see makeWidget).
  virtual QWidget* widget() const = 0;
  // The widget, made now (up to date, though unseen) if it was not yet.
  QWidget* madeWidget();

 protected:
  static constexpr unsigned Bit(toolkit::Aspect aspect) { return 1u << static_cast<unsigned>(aspect); }
  // Updates the widget for the aspects set in `aspects` (bits of Bit()). What a person's tools read (the
  // tooltip, the names for a screen reader) is mirrored alike for every kind, after it.
  virtual void update(unsigned aspects) = 0;
  // Makes the widget of a peer that leaves it for later. Most controls of the window start hidden (the
  // rows' counts and bars, the answer lists of other questions, the enlarged view): a label or list of a
  // group box that nobody has seen yet is not made, nor is its text measured, until it is shown. One on
  // the window itself is made by applyAll.
  virtual QWidget* makeWidget() { return widget(); }

 private:
  friend class FlushQueue;
  void make();
  void bringUpToDate(unsigned aspects);
  toolkit::Control& control_;
  FlushQueue& queue_;
  unsigned pending_ = 0;
  bool queued_ = false;
};

// An opaque label: fills its rectangle with its colour and draws its text from the top-left corner, on one
// line or word-wrapped, clipped at its edges.
class LabelWidget : public QWidget {
  Q_OBJECT  // Qt asks for its accessible interface by its class name

 public:
  explicit LabelWidget(QWidget* parent);
  const QString& text() const { return text_; }
  const QColor& background() const { return background_; }
  void setContent(QString text, QColor background, bool wrap);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  QColor background_;
  bool wrap_ = false;
};

// A group box: filled with its colour, an etched frame from half the caption's height down, and the
// caption on its own background at the top left. Children stand relative to its outer corner.
class GroupBoxWidget : public QWidget {
  Q_OBJECT  // Qt asks for its accessible interface by its class name

 public:
  explicit GroupBoxWidget(QWidget* parent);
  const QString& caption() const { return caption_; }
  void setContent(QString caption, QColor background, int captionHeight);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  QColor background_;
  int captionHeight_ = 0;
  int captionWidth_ = 0;
};

// The items of a headless list box, decoded only when the view asks for a row it shows.
class ListBoxModel : public QAbstractListModel {
 public:
  explicit ListBoxModel(const toolkit::ListBox& list, QObject* parent = nullptr);
  // Takes the list's items as they are now (one reset per flush).
  void reload(int itemHeight);
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  const toolkit::ListBox& list_;
  int rows_ = 0;
  int itemHeight_ = 0;
};

// The widget of a control if its peer has made it yet, else nullptr.
QWidget* MadeWidgetOf(const toolkit::Control* control);

// Stacks the window's children's widgets as its stacking order says.
void ApplyStackingOrder(const toolkit::Window& window);
// Tab goes through the widgets made so far in the window's focus order.
void ApplyFocusOrder(const toolkit::Window& window);

// Makes the widget and peer for a control, a child of parentWidget, and applies the control's state.
// The never-visible file list has no widget and gets no peer (nullptr).
std::unique_ptr<Peer> MakePeer(toolkit::Control& control, QWidget* parentWidget, FlushQueue& queue);

// The peer of the top-level window; the widget is the caller's. A change of the window's orders restacks
// and re-chains Tab.
std::unique_ptr<Peer> MakeWindowPeer(toolkit::Window& window, QWidget* widget, FlushQueue& queue);

}  // namespace qt
