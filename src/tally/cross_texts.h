#pragma once
// The words of a cross table (its heading, its rows' and columns' labels, the unanswered line) as CP932 bytes.
#define FIXED_TEXTS_NAMESPACE tally
#define FIXED_TEXTS_LIST "tally/cross_texts.def"
#include "base/fixed_texts.h"
