#pragma once
// The texts of a tally's figures (the count's unit, a share's brackets, a question's number) as CP932 bytes.
#define FIXED_TEXTS_NAMESPACE tally
#define FIXED_TEXTS_LIST "tally/figure_texts.def"
#include "base/fixed_texts.h"
