#pragma once
// The guide of a whole survey (make it, have it answered, tally, print, clear the answers), compiled into
// the program and shown in a window of its own: no web browser, no network, links within the guide only.
// Every window of the program opens it on F1.
#include <QString>

class QWidget;

namespace qt {

// The guide as the program holds it (HTML).
QString GuideHtml();

// Shows the guide over `parent`'s window, or brings it forward when it is open there already. Esc closes it.
void ShowGuide(QWidget* parent);

// F1 anywhere in `window`'s window shows the guide, whatever else is greyed out there.
void OpenGuideOnF1(QWidget* window);

}  // namespace qt
