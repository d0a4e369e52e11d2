#pragma once
// The results file's header texts as CP932 bytes.
#define FIXED_TEXTS_NAMESPACE tally
#define FIXED_TEXTS_LIST "tally/results_texts.def"
#include "base/fixed_texts.h"
