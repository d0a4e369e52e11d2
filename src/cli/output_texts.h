#pragma once
// The texts of the script's output failures as CP932 bytes.
#define FIXED_TEXTS_NAMESPACE cli
#define FIXED_TEXTS_LIST "cli/output_texts.def"
#include "base/fixed_texts.h"
