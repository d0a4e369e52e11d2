#pragma once
// What the window tells beyond what it paints, mirrored onto the widgets: the tooltips and the names for
// assistive technology that the window layer computes from the controls. Nothing here paints: with no
// tooltip showing, the window looks the same.
#include <QWidget>

#include "app/form1.h"

namespace qt {

// Brings the widget's tooltip, accessible name and whether it is offered up to date with its control.
void MirrorAssistance(const app::TForm1& form, const platform::Control& control, QWidget& widget);

}  // namespace qt
