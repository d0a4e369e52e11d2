#pragma once
// The texts of the sample survey's offer in the folder chooser and of the guide's window, as CP932 bytes.
#define FIXED_TEXTS_NAMESPACE qt::guide
#define FIXED_TEXTS_LIST "qt/guide_texts.def"
#include "base/fixed_texts.h"
