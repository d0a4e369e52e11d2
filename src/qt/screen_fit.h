#pragma once
// A window larger than the screen's free area at its scale (994×697 at 125 % is 1243×871 pixels, on a
// laptop of 1366×768) would have its last row of panels cut off with no way to reach it. There its client
// area goes into a scroll area of the screen's size, the top-level window in its place, which carries its
// caption and icon and is shown maximised; the client area itself is laid out and painted as always. Where
// the window fits, nothing changes.
#include <QRect>
#include <QScrollArea>
#include <QSize>
#include <memory>

class QWidget;

namespace qt {

// Room left on the screen for the window manager's title bar and frame around the client area.
inline constexpr int kFrameAllowance = 32;

// Whether a client area of `size` and its frame fit into `available` (the screen's area without its panels).
bool FitsOnScreen(QSize size, QRect available);

// The window's client area in a scroll area that fits `available`, when it does not fit itself; else
// nothing. The scroll area owns the client area until it is taken back (QScrollArea::takeWidget).
std::unique_ptr<QScrollArea> ScrollWhereTooLarge(QWidget& window, QRect available);

}  // namespace qt
