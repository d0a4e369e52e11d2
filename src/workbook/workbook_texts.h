#pragma once
// The workbook's own texts as CP932 bytes: sheet names, headers, the typeface it names.
#define FIXED_TEXTS_NAMESPACE workbook
#define FIXED_TEXTS_LIST "workbook/workbook_texts.def"
#include "base/fixed_texts.h"
