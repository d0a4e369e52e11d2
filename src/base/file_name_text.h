#pragma once
// File names on disk are in the file system's encoding (UTF-8), or in whatever bytes another machine left
// (a zip made on Windows leaves CP932); a window shows CP932 texts. This is the one way from the one to the
// other; CP932 itself is decoded by base/cp932.h.
#include <string_view>

#include "base/bytes.h"
#include "base/disk_name.h"

namespace base {

// The name as a window text. A UTF-8 name is converted character by character, a character CP932 lacks
// showing as "?". A name that is no UTF-8 but whole CP932 characters is shown as it is, as the machine
// that wrote it showed it. Anything else is read as UTF-8 as far as it goes: each byte that is no part of
// a UTF-8 character shows as "?".
Bytes FileNameForWindow(const DiskName& name);

// Whether a name is no UTF-8 but whole CP932 characters, each one that CP932 defines (IsWholeCp932).
bool IsCp932Name(const DiskName& name);

// A name from the disk, or a path of such names, as UTF-8 for what leaves the program as Unicode text (a
// script's output, a terminal's message): each part between slashes read as the window reads a name. A
// UTF-8 part stays as it is, a CP932 part (IsCp932Name) is decoded as CP932, and anything else is read as
// UTF-8 as far as it goes, each byte that is no part of a UTF-8 character becoming U+FFFD.
Bytes Utf8FromFileName(std::string_view path);

}  // namespace base
