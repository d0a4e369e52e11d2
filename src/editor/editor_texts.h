#pragma once
// The survey editor's texts as CP932 bytes: why a typed text is refused.
#define FIXED_TEXTS_NAMESPACE editor
#define FIXED_TEXTS_LIST "editor/editor_texts.def"
#include "base/fixed_texts.h"
