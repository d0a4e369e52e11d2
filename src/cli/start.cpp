#include "cli/start.h"

#include <cstring>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "base/errors.h"
#include "base/file_name_text.h"
#include "base/files.h"
#include "cli/help_text.h"
#include "cli/message_texts.h"
#include "cli/start_folder.h"

namespace cli {

namespace {

// The start folder, entered as if the program had been started in it.
Start GoOnIn(survey::SurveyFolder folder) {
  base::EnterFolder(folder.start());
  return {std::nullopt, std::move(folder)};
}

// The program ends here, without a window.
Start EndWith(int exitCode) { return {exitCode, std::nullopt}; }

// A message of the error table as the error box words it, in UTF-8.
std::string BoxWords(const base::Bytes& message) { return base::Utf8FromCp932(base::ErrorBoxText(message)); }

// Why a folder cannot be opened: in English in the C library's words, in Japanese in the error box's.
std::string Reason(const base::FileError& error, Language language) {
  if (language == Language::Japanese) return BoxWords(error.message());
  return std::strerror(error.systemError());
}

std::string Reason(const MissingSurvey& missing, Language language) {
  if (language != Language::Japanese) return missing.reason();
  if (missing.clashingNames.empty()) {
    if (missing.error == 0) return std::string(NotRegularFileWords(language));
    return Reason(base::FileErrorFromErrno(missing.error), language);
  }
  std::vector<base::DiskName> names;
  for (const std::string& name : missing.clashingNames) names.emplace_back(name);
  return BoxWords(base::NameClashError(std::move(names)).message());
}

}  // namespace

Start StartFromTerminal(const CommandLine& line, Language language, std::ostream& out, std::ostream& err) {
  switch (line.action) {
    case CommandLine::Action::Help:
      out << UsageText(language) << std::flush;
      return EndWith(0);
    case CommandLine::Action::Version:
      out << VersionText() << std::flush;
      return EndWith(0);
    case CommandLine::Action::Wrong:
      err << kProgramName << ": " << line.wrong << "\n" << TryHelpText(language) << std::flush;
      return EndWith(kExitWrongStart);
    case CommandLine::Action::Run:
    case CommandLine::Action::Tally:  // main runs the script's tally before any start
      break;
  }
  // The editor opens on its folder itself: a new survey's folder is made on saving.
  if (line.fromDesktop || line.edit || !line.folder) return {};
  const std::string shown = base::Utf8FromFileName(*line.folder);
  try {
    survey::SurveyFolder folder = OpenStartFolder(*line.folder);
    if (const auto missing = MissingSurveyOf(folder)) {
      err << kProgramName << ": " << NoSurveyText(shown, missing->file, Reason(*missing, language), language) << "\n"
          << std::flush;
      return EndWith(kExitWrongStart);
    }
    return GoOnIn(std::move(folder));
  } catch (const base::FileError& error) {
    err << kProgramName << ": " << FolderNotOpenedText(shown, Reason(error, language), language) << "\n" << std::flush;
    return EndWith(kExitWrongStart);
  }
}

Start StartFromDesktop(const CommandLine& line, toolkit::FolderDialogs& dialogs) {
  std::optional<std::string> named = line.folder;
  for (;;) {
    if (!named) named = dialogs.chooseFolder();
    if (!named) return EndWith(0);
    try {
      survey::SurveyFolder folder = OpenStartFolder(*named);
      const auto missing = MissingSurveyOf(folder);
      if (!missing) return GoOnIn(std::move(folder));
      dialogs.showNoSurvey(*named, missing->file, missing->reason());
    } catch (const base::FileError& error) {
      dialogs.showFolderError(*named, error.systemError());
      return EndWith(kExitWrongStart);
    }
    named.reset();  // the user picks another folder
  }
}

}  // namespace cli
