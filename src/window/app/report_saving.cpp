#include "window/app/report_saving.h"

#include "base/errors.h"
#include "base/file_name_text.h"
#include "base/files.h"
#include "tally/protected_files.h"
#include "window/app/window_texts.h"

namespace window {

namespace {

// The file's name as the window shows names.
base::Bytes NameForWindow(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return base::FileNameForWindow(base::DiskName(slash == std::string::npos ? path : path.substr(slash + 1)));
}

std::string_view RefusedWords(tally::ProtectedFiles::Kind kind) {
  switch (kind) {
    case tally::ProtectedFiles::Kind::AnswerFile:
      return texts::kSaveOverAnswerFile;
    case tally::ProtectedFiles::Kind::Definition:
      return texts::kSaveOverDefinition;
    case tally::ProtectedFiles::Kind::ResultsFile:
      return texts::kSaveOverResultsFile;
    case tally::ProtectedFiles::Kind::Output:
      break;
  }
  return texts::kSaveOverOtherOutput;
}

// "<prefix>name」に保存できません。" and, on a line of its own, why.
[[noreturn]] void ThrowNotSaved(std::string_view prefix, const std::string& path, std::string_view suffix,
                                const base::Bytes& why) {
  throw base::AppError(base::Bytes(prefix) + NameForWindow(path) + base::Bytes(suffix) + '\r' + why);
}

}  // namespace

void TellSaved(toolkit::Dialogs& dialogs, const std::string& path, std::string_view prefix, std::string_view suffix) {
  dialogs.showDone(base::Bytes(prefix) + NameForWindow(path) + base::Bytes(suffix));
}

void SaveChosenFile(toolkit::Dialogs& dialogs, const std::optional<std::string>& chosen, const TalliedFolders& tallied,
                    std::string_view savedPrefix, std::string_view savedSuffix,
                    const std::function<void(const std::string& path)>& write) {
  if (!chosen) return;
  // The files as they are now, after the dialog.
  tally::ProtectedFiles inputs;
  for (const survey::SurveyFolder& folder : tallied) inputs.addFolder(folder);
  if (const auto clash = inputs.take(*chosen)) {
    ThrowNotSaved(savedPrefix, *chosen, texts::kSaveRefusedSuffix, base::Bytes(RefusedWords(clash->kind)));
  }
  try {
    write(*chosen);
  } catch (const base::AppError& error) {
    ThrowNotSaved(savedPrefix, *chosen, texts::kSaveFailedSuffix, error.message());
  }
  TellSaved(dialogs, *chosen, savedPrefix, savedSuffix);
}

void SaveReportAsPdf(Outputs& outputs, toolkit::Dialogs& dialogs, const TallyReport& report,
                     const TalliedFolders& tallied, const base::Bytes& proposedPath, std::string_view savedPrefix) {
  SaveChosenFile(dialogs, outputs.chooseReportFile(proposedPath), tallied, savedPrefix, texts::kSavedPdfSuffix,
                 [&](const std::string& path) { outputs.writeReportPdf(path, report); });
}

void SaveReportAsPdf(Outputs& outputs, toolkit::Dialogs& dialogs, const CombinedReport& report,
                     const TalliedFolders& tallied, const base::Bytes& proposedPath, std::string_view savedPrefix) {
  SaveChosenFile(dialogs, outputs.chooseReportFile(proposedPath), tallied, savedPrefix, texts::kSavedPdfSuffix,
                 [&](const std::string& path) { outputs.writeCombinedReportPdf(path, report); });
}

}  // namespace window
