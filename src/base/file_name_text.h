#pragma once
// File names on disk are in the file system's encoding (UTF-8); a window shows CP932 texts. This is the
// one way from the one to the other.
#include <string_view>

#include "base/bytes.h"
#include "base/disk_name.h"

namespace base {

// The name as a window text: each character in CP932; a character CP932 lacks, or a byte that is no
// part of a UTF-8 character, shows as "?".
Bytes FileNameForWindow(const DiskName& name);

}  // namespace base
