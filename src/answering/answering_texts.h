#pragma once
// The sentences of a refused answer, as readable UTF-8: they name characters Shift_JIS has no code for.
#define FIXED_TEXTS_NAMESPACE answering
#define FIXED_TEXTS_LIST "answering/answering_texts.def"
#define FIXED_TEXTS_UTF8
#include "base/fixed_texts.h"
