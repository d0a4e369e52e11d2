#pragma once
// The error table's messages as CP932 bytes.
#define FIXED_TEXTS_NAMESPACE base
#define FIXED_TEXTS_LIST "base/error_texts.def"
#include "base/fixed_texts.h"
