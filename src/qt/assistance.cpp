/*
 * Sets the tooltip computed for a control, touching the widget only when it differs, then passes
 * on to MirrorAccessibility.
 */
#include "qt/assistance.h"

#include "app/tooltips.h"
#include "qt/accessibility.h"
#include "qt/display.h"

namespace qt {

void MirrorAssistance(const app::TForm1& form, const platform::Control& control, QWidget& widget) {
  const QString tip = DisplayText(app::ToolTipOf(form, control));
  if (widget.toolTip() != tip) widget.setToolTip(tip);
  MirrorAccessibility(form, control, widget);
}

}  // namespace qt
