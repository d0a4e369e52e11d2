#pragma once
// The brief sign that a command was done, drawn as Qt draws a tooltip. Qt's own tooltip goes at once when
// any window is activated or takes the focus, and the window is activated again just after a save dialog
// or a message box closes (by the window manager, or by Qt handing the focus back), so a sign shown at the
// end of such a command never reached the screen. This one stays through that; it goes after its time, at
// the next key or click, or with its window.
#include <QPoint>
#include <QString>

class QWidget;

namespace qt {

// Shows `text` with its top-left corner near `at` (global), over `window`, for `milliseconds`; replaces the
// sign shown before.
void ShowDoneSign(QWidget* window, const QString& text, QPoint at, int milliseconds);

// The sign's text while it is on screen, else an empty text.
QString ShownDoneSign();

}  // namespace qt
