#pragma once
// The main window's icon, read from the compiled-in picture only when the platform first asks for it: a
// window system that shows window icons (X11) asks as the window is made, one that takes the icon from the
// desktop entry (Wayland), or none at all (offscreen), never does, and so never pays for decoding it.
#include <QIcon>

namespace qt {

QIcon WindowIcon();

}  // namespace qt
