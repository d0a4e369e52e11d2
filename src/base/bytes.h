#pragma once
// Every text of the program is a byte string in code page 932 (Shift_JIS). Nothing converts, trims or
// normalises it; only the Qt layer decodes it, for display.
#include <string>
#include <string_view>

namespace base {
using Bytes = std::string;
}  // namespace base
