#pragma once
// The texts of the dialogs that take the report to a printer or a PDF file, as CP932 bytes.
#define FIXED_TEXTS_NAMESPACE qt_output
#define FIXED_TEXTS_LIST "qt_output/qt_output_texts.def"
#include "base/fixed_texts.h"
