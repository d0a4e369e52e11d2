#pragma once
// The texts of the script's output failures as CP932 bytes.
#define FIXED_TEXTS_NAMESPACE program
#define FIXED_TEXTS_LIST "program/output_texts.def"
#include "base/fixed_texts.h"
