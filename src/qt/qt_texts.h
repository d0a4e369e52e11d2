#pragma once
// The Qt backend's own texts (the confirmation box's caption and buttons, the folder chooser's
// title and the box for a folder that cannot be opened, captioned with the program's title as the window's
// error boxes are) as CP932 bytes.
#define FIXED_TEXTS_NAMESPACE qt
#define FIXED_TEXTS_LIST "qt/qt_texts.def"
#include "base/fixed_texts.h"
