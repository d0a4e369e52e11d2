#include "program/start.h"

#include <cstring>

#include "program/start_folder.h"

namespace program {

std::optional<int> StartFromTerminal(const CommandLine& line, std::ostream& out, std::ostream& err) {
  switch (line.action) {
    case CommandLine::Action::Help:
      out << UsageText() << std::flush;
      return 0;
    case CommandLine::Action::Version:
      out << VersionText() << std::flush;
      return 0;
    case CommandLine::Action::Wrong:
      err << kProgramName << ": " << line.wrong << "\n"
          << "Try '" << kProgramName << " --help' for more information.\n"
          << std::flush;
      return kExitWrongStart;
    case CommandLine::Action::Run:
      break;
  }
  if (line.fromDesktop || !line.folder) return std::nullopt;
  if (const int error = EnterStartFolder(*line.folder)) {
    err << kProgramName << ": cannot open folder '" << *line.folder << "': " << std::strerror(error) << "\n"
        << std::flush;
    return kExitWrongStart;
  }
  return std::nullopt;
}

std::optional<int> StartFromDesktop(const CommandLine& line, toolkit::FolderDialogs& dialogs) {
  std::optional<std::string> folder = line.folder;
  if (!folder) folder = dialogs.chooseFolder();
  if (!folder) return 0;
  if (const int error = EnterStartFolder(*folder)) {
    dialogs.showFolderError(*folder, error);
    return kExitWrongStart;
  }
  return std::nullopt;
}

}  // namespace program
