#pragma once
// The answering window's texts as CP932 bytes.
#define FIXED_TEXTS_NAMESPACE answer_window
#define FIXED_TEXTS_LIST "answer_window/answer_window_texts.def"
#include "base/fixed_texts.h"
