#pragma once
// The window through Qt's accessibility, which AT-SPI (and so a screen reader) reads: the labels are static
// texts, the group boxes groupings, and the window and each group box offer assistive technology only the
// children whose controls are offered, in the control's reading order. Names and descriptions are the
// controls', decoded.
#include <QWidget>

#include "toolkit/controls.h"

namespace qt {

// Makes Qt build this program's interfaces for its labels, group boxes and main window; call before the
// first interface is asked for (once is enough, more calls do nothing).
void InstallAccessibility();

// The main window's top-level widget, whose children are offered as a group box's are. (A class of its own
// so that Qt asks for its interface by its own name.)
class FormWindow : public QWidget {
  Q_OBJECT

 public:
  FormWindow() = default;
};

// Brings the widget's accessible name and description, whether it is offered at all and its place among
// its siblings up to date with its control.
void MirrorAccessibility(const toolkit::Control& control, QWidget& widget);

}  // namespace qt
