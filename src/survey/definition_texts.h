#pragma once
// The texts of the definition's writer and check (why a survey cannot be written, which lines a
// definition's reading skips, a definition that cannot be converted to Shift_JIS) as CP932 bytes.
#define FIXED_TEXTS_NAMESPACE survey
#define FIXED_TEXTS_LIST "survey/definition_texts.def"
#include "base/fixed_texts.h"
