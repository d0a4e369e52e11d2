#pragma once
// The program's way in: the command line is answered and the start folder settled before the main window
// is made. Each step tells whether the program ends there, with its exit code, or goes on, and then on
// which folder the window opens.
#include <optional>
#include <ostream>

#include "cli/command_line.h"
#include "cli/messages_language.h"
#include "survey/survey_folder.h"
#include "toolkit/folder_dialogs.h"

namespace cli {

inline constexpr int kExitWrongStart = 2;

struct Start {
  std::optional<int> exitCode;                 // the program ends with it
  std::optional<survey::SurveyFolder> folder;  // else the window opens on it; none: the working directory
};

// Help (in `language`) and version on `out`; a wrong command line, a folder that cannot be opened and a
// folder that holds no survey on `err`. Needs no display. A start from the desktop leaves its folder to
// StartFromDesktop, the editor (--edit) to itself; a start without a folder opens the window on the working
// directory, whatever it holds.
Start StartFromTerminal(const CommandLine& line, Language language, std::ostream& out, std::ostream& err);

// The folder given, or else the one the user picks (Cancel ends the program). A folder that cannot be
// opened is reported in a box; one that holds no survey too, and the chooser opens again. Call it only for
// a start from the desktop, once the dialogs can open.
Start StartFromDesktop(const CommandLine& line, toolkit::FolderDialogs& dialogs);

}  // namespace cli
