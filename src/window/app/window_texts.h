#pragma once
// The main window's texts and the application title as CP932 bytes.
#define FIXED_TEXTS_NAMESPACE window
#define FIXED_TEXTS_LIST "window/app/window_texts.def"
#include "base/fixed_texts.h"
