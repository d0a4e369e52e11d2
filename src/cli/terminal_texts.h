#pragma once
// The command line's messages as UTF-8, English and Japanese.
#define FIXED_TEXTS_NAMESPACE cli
#define FIXED_TEXTS_LIST "cli/terminal_texts.def"
#define FIXED_TEXTS_UTF8
#include "base/fixed_texts.h"
