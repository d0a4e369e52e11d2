#pragma once
// The open files a workbook needs: in constant-memory mode the library keeps a scratch file open for each
// sheet until the workbook is assembled, and a desktop session's usual soft limit of 1,024 open files is
// less than a total of a thousand folders' sheets takes.
#include <cstddef>

namespace workbook {

// Raises the process's soft limit of open files to at least `files`, as far as its hard limit allows; never
// lowers it. Where the limit cannot be raised, writing the workbook fails as it would have.
void AllowOpenFiles(std::size_t files);

}  // namespace workbook
