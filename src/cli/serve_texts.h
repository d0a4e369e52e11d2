#pragma once
// The command line's words for serving a survey, readable UTF-8 for the terminal.
#define FIXED_TEXTS_NAMESPACE cli
#define FIXED_TEXTS_LIST "cli/serve_texts.def"
#define FIXED_TEXTS_UTF8
#include "base/fixed_texts.h"
