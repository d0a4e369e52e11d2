#pragma once
// Every text of the program is a byte string in code page 932 (Shift_JIS). Nothing converts, trims or
// normalises it; where a text becomes Unicode (the window, the report, a script's output) it is decoded by
// the one decoder of base/cp932.h.
#include <string>
#include <string_view>

namespace base {
using Bytes = std::string;
}  // namespace base
