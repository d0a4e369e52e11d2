#pragma once
// Listing the answer files through the hidden file list, as the tally and the deleting command both do.
#include "base/bytes.h"
#include "toolkit/controls.h"

namespace window {

// Points the file list at the data folder with the answer-file mask (entering the folder, as the window
// always has; nothing reads through the working directory) and returns the number of answer files. Raises
// FileError when the folder cannot be entered or read. The one place that sets the mask.
std::size_t ListAnswerFiles(toolkit::FileList& list, const base::Bytes& startDir);

}  // namespace window
