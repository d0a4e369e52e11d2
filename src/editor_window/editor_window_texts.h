#pragma once
// The survey editor's window texts as CP932 bytes.
#define FIXED_TEXTS_NAMESPACE editor_window
#define FIXED_TEXTS_LIST "editor_window/editor_window_texts.def"
#include "base/fixed_texts.h"
