#pragma once
// Settling the start folder the user named: the program then works there exactly as if it had been
// started in it.
#include <string>

namespace program {

// Makes `folder` the working directory. A folder named data (in any letter case) that holds no data
// folder is taken to mean its parent, the survey folder, so that picking the data folder itself works.
// Returns 0, or the errno of the folder that cannot be entered.
int EnterStartFolder(const std::string& folder);

}  // namespace program
