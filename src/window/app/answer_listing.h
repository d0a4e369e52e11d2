#pragma once
// Listing the answer files through the hidden file list, as the tally and the deleting command both do.
#include <memory>
#include <vector>

#include "base/disk_name.h"
#include "base/folder.h"
#include "survey/survey_folder.h"
#include "toolkit/controls.h"
#include "window/app/state.h"

namespace window {

// The start folder; raises the start-up's error when it could not be opened.
const survey::SurveyFolder& StartFolderOf(const AppState& state);

// Points the file list at the data folder with the answer-file mask (entering the folder, as the window
// always has; nothing reads through the working directory) and returns the number of answer files. Raises
// FileError when the folder cannot be entered or read. These two alone set the list's mask.
std::size_t ListAnswerFiles(toolkit::FileList& list, const survey::SurveyFolder& folder);

// Shows the answer files a tally listed in the data folder `data` on the file list, as ListAnswerFiles
// would have listed them (entering the folder).
void ShowAnswerFiles(toolkit::FileList& list, const std::shared_ptr<const base::Folder>& data,
                     const std::vector<base::DiskName>& names);

}  // namespace window
