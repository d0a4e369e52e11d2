#include "qt/busy_pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace qt {

// Override cursors stack, so a command within a command and a box within a command each undo only their own.
void BusyPointer::commandStarted() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

void BusyPointer::commandEnded() { QGuiApplication::restoreOverrideCursor(); }

NormalPointer::NormalPointer() { QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor)); }

NormalPointer::~NormalPointer() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace qt
