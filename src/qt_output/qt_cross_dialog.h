#pragma once
// The cross table dialog on the desktop: a thin Qt face on window::CrossTableDialog. The two lists and the
// table show the model's texts; a pick or a button is handed to the model, and the table is filled again
// from it.
#include <QWidget>

#include "window/app/cross_table_dialog.h"

namespace qt_output {

// Shows the dialog over `parent` until the user closes it.
void ShowCrossTableDialog(window::CrossTableDialog& model, QWidget* parent);

}  // namespace qt_output
