#pragma once
// The program's way in: the command line is answered and the start folder settled before the main window
// is made. Each step returns the exit code when the program ends there, or nothing when it goes on (the
// working directory is then the start folder, which the window captures as it always does).
#include <optional>
#include <ostream>

#include "program/command_line.h"
#include "toolkit/folder_dialogs.h"

namespace program {

inline constexpr int kExitWrongStart = 2;

// Help and version on `out`; a wrong command line, and a folder that cannot be entered, on `err`. Needs no
// display. A start from the desktop leaves its folder to StartFromDesktop.
std::optional<int> StartFromTerminal(const CommandLine& line, std::ostream& out, std::ostream& err);

// The folder given, or else the one the user picks (Cancel ends the program); a folder that cannot be
// entered is reported in a box. Call it only for a start from the desktop, once the dialogs can open.
std::optional<int> StartFromDesktop(const CommandLine& line, toolkit::FolderDialogs& dialogs);

}  // namespace program
