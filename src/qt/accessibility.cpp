#include "qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <algorithm>

#include "qt/display.h"
#include "qt/peers.h"

namespace qt {

namespace {

// Dynamic properties of the widgets: whether a control's widget is offered, and its place in its parent's
// reading order.
constexpr const char* kOffered = "torivoOffered";
constexpr const char* kReadingPlace = "torivoReadingPlace";

bool IsOffered(const QObject* object) { return object != nullptr && object->property(kOffered).toBool(); }

// Where the control stands in its parent's reading order; one left out follows all those in it.
int ReadingPlace(const toolkit::Control& control) {
  if (control.parent() == nullptr) return 0;
  const std::vector<toolkit::Control*>& order = control.parent()->readingOrder();
  return static_cast<int>(std::find(order.begin(), order.end(), &control) - order.begin());
}

// A label: static text, invisible to assistive technology while it is not offered.
class LabelAccessible : public QAccessibleWidget {
 public:
  explicit LabelAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (!IsOffered(object())) state.invisible = true;
    return state;
  }
};

// The window or a group box: its children are those of its child widgets that are offered, in the reading
// order of their controls (those of one place in the order in which they are stacked).
class ContainerAccessible : public QAccessibleWidget {
 public:
  ContainerAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  // The window is named by its caption, also where it scrolls inside a window of its own (qt/screen_fit.h).
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && role() == QAccessible::Window && widget()->accessibleName().isEmpty()) {
      return widget()->windowTitle();
    }
    return QAccessibleWidget::text(kind);
  }

  int childCount() const override { return static_cast<int>(offered().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = offered();
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr ? static_cast<int>(offered().indexOf(child->object())) : -1;
  }

 private:
  QList<QWidget*> offered() const {
    QList<QWidget*> children;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child != nullptr && !child->isWindow() && IsOffered(child)) children.append(child);
    }
    std::stable_sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) {
      return a->property(kReadingPlace).toInt() < b->property(kReadingPlace).toInt();
    });
    return children;
  }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  if (dynamic_cast<LabelWidget*>(widget) != nullptr) return new LabelAccessible(widget);
  if (dynamic_cast<GroupBoxWidget*>(widget) != nullptr) return new ContainerAccessible(widget, QAccessible::Grouping);
  if (qobject_cast<FormWindow*>(widget) != nullptr) return new ContainerAccessible(widget, QAccessible::Window);
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

void MirrorAccessibility(const toolkit::Control& control, QWidget& widget) {
  const QString name = DisplayText(control.accessibleName());
  if (widget.accessibleName() != name) widget.setAccessibleName(name);
  const QString description = DisplayText(control.accessibleDescription());
  if (widget.accessibleDescription() != description) widget.setAccessibleDescription(description);
  widget.setProperty(kReadingPlace, ReadingPlace(control));
  const bool offered = widget.isWindow() || control.offered();
  if (IsOffered(&widget) == offered && widget.property(kOffered).isValid()) return;
  widget.setProperty(kOffered, offered);
  // Tell a listening client that the object came or went, as Qt does when a widget is shown or hidden.
  if (QAccessible::isActive()) {
    QAccessibleEvent event(&widget, offered ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace qt
