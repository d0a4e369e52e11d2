#pragma once
// The texts that tell a choice question's base and mark a several-choice question, as CP932 bytes.
#define FIXED_TEXTS_NAMESPACE tally
#define FIXED_TEXTS_LIST "tally/share_base_texts.def"
#include "base/fixed_texts.h"
