#pragma once
// The Gothic faces' names as CP932 bytes.
#define FIXED_TEXTS_NAMESPACE qt_text
#define FIXED_TEXTS_LIST "qt_text/qt_text_texts.def"
#include "base/fixed_texts.h"
