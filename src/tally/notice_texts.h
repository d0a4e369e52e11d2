#pragma once
// The texts of what a tally tells beside its figures (a results file kept, files saved as UTF-8) as CP932
// bytes.
#define FIXED_TEXTS_NAMESPACE tally
#define FIXED_TEXTS_LIST "tally/notice_texts.def"
#include "base/fixed_texts.h"
