#pragma once
// The texts of the serving dialog, as CP932 bytes.
#define FIXED_TEXTS_NAMESPACE serve_window
#define FIXED_TEXTS_LIST "serve_window/serve_window_texts.def"
#include "base/fixed_texts.h"
