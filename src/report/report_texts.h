#pragma once
// The report's own texts as CP932 bytes.
#define FIXED_TEXTS_NAMESPACE report
#define FIXED_TEXTS_LIST "report/report_texts.def"
#include "base/fixed_texts.h"
