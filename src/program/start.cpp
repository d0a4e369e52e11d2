/*
 * Turns a parsed command line into an exit code, an entered survey folder, or neither. Both starts
 * open the folder, check it for a survey and then enter it through one shared helper. They part
 * where the folder holds no survey: the terminal start writes the reason and ends, while the
 * desktop start asks for another folder.
 */
#include "program/start.h"

#include <cstring>

#include "base/errors.h"
#include "base/files.h"
#include "program/help_text.h"
#include "program/start_folder.h"

namespace program {

namespace {

// The start folder, entered as if the program had been started in it.
Start GoOnIn(survey::SurveyFolder folder) {
  // Comes before the return because that line moves the folder away. Both callers call this inside
  // their try, so a base::FileError from here is reported like one from opening.
  base::EnterFolder(folder.start());
  return {std::nullopt, std::move(folder)};
}

}  // namespace

Start StartFromTerminal(const CommandLine& line, Language language, std::ostream& out, std::ostream& err) {
  switch (line.action) {
    case CommandLine::Action::Help:
      out << UsageText(language) << std::flush;
      return {0};
    case CommandLine::Action::Version:
      out << VersionText() << std::flush;
      return {0};
    case CommandLine::Action::Wrong:
      err << kProgramName << ": " << line.wrong << "\n"
          << "Try '" << kProgramName << " --help' for more information.\n"
          << std::flush;
      return {kExitWrongStart};
    case CommandLine::Action::Run:
    case CommandLine::Action::Tally:  // main runs the script's tally before any start
      break;
  }
  // An empty Start carries neither exit code nor folder, so the program goes on.
  if (line.fromDesktop || !line.folder) return {};
  try {
    survey::SurveyFolder folder = OpenStartFolder(*line.folder);
    if (const auto missing = MissingSurveyOf(folder)) {
      err << kProgramName << ": '" << *line.folder << "' holds no survey: " << missing->file << ": "
          << missing->reason() << "\n"
          << std::flush;
      return {kExitWrongStart};
    }
    return GoOnIn(std::move(folder));
  } catch (const base::FileError& error) {
    err << kProgramName << ": cannot open folder '" << *line.folder << "': " << std::strerror(error.systemError())
        << "\n"
        << std::flush;
    return {kExitWrongStart};
  }
}

Start StartFromDesktop(const CommandLine& line, toolkit::FolderDialogs& dialogs) {
  std::optional<std::string> named = line.folder;
  for (;;) {
    if (!named) named = dialogs.chooseFolder();
    // Cancelling is a normal end, hence 0.
    if (!named) return {0};
    try {
      survey::SurveyFolder folder = OpenStartFolder(*named);
      const auto missing = MissingSurveyOf(folder);
      if (!missing) return GoOnIn(std::move(folder));
      dialogs.showNoSurvey(*named, missing->file, missing->reason());
    } catch (const base::FileError& error) {
      dialogs.showFolderError(*named, error.systemError());
      return {kExitWrongStart};
    }
    // Without this the loop would test the same folder again and show the same box endlessly.
    named.reset();  // the user picks another folder
  }
}

}  // namespace program
