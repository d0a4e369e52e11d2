#pragma once
// File names on disk are in the file system's encoding (UTF-8); a window shows CP932 texts.
#include <string_view>

#include "base/bytes.h"

namespace base {

// The name as a window text: each character in CP932; a character CP932 lacks, or a byte that is no
// part of a UTF-8 character, shows as "?".
Bytes FileNameForWindow(std::string_view name);

}  // namespace base
