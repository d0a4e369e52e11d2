#pragma once
// The served pages' fixed texts as readable UTF-8: the browser is told the page is UTF-8.
#define FIXED_TEXTS_NAMESPACE serving
#define FIXED_TEXTS_LIST "serving/serving_texts.def"
#define FIXED_TEXTS_UTF8
#include "base/fixed_texts.h"
