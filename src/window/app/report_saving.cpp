/*
 * Turns a save dialog's answer into a written file and one message. The chosen path is checked
 * against the tallied folders' files, then handed to the caller's writer; a refusal and a
 * base::AppError from the writer both leave as an AppError of the same two-part form. The done
 * sign is reached only when the writer returns normally.
 */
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
  // A path without a slash is taken whole; "/a/b.pdf" gives "b.pdf".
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

// The sentence about the file and, on a line of its own, why.
[[noreturn]] void ThrowNotSaved(base::Sentence<1> sentence, const std::string& path, const base::Bytes& why) {
  throw base::AppError(base::Fill(sentence, {NameForWindow(path)}) + '\r' + why);
}

}  // namespace

void SaveChosenFile(toolkit::Dialogs& dialogs, const std::optional<std::string>& chosen, const TalliedFolders& tallied,
                    const SavingTexts& saving, const std::function<void(const std::string& path)>& write) {
  if (!chosen) return;
  // The files as they are now, after the dialog.
  tally::ProtectedFiles inputs;
  for (const survey::SurveyFolder& folder : tallied) inputs.addFolder(folder);
  // Stays outside the try below, which would otherwise catch the refusal and wrap it again in the
  // notSaved sentence.
  if (const auto clash = inputs.take(*chosen)) {
    ThrowNotSaved(saving.refused, *chosen, base::Bytes(RefusedWords(clash->kind)));
  }
  try {
    write(*chosen);
  } catch (const base::AppError& error) {
    ThrowNotSaved(saving.notSaved, *chosen, error.message());
  }
  dialogs.showDone(base::Fill(saving.saved, {NameForWindow(*chosen)}));
}

void SaveReportAsPdf(Outputs& outputs, toolkit::Dialogs& dialogs, const tally::ResultDocument& document,
                     const TalliedFolders& tallied, const base::Bytes& proposedPath, const SavingTexts& saving) {
  // The dialog runs while the arguments are evaluated, so it has closed before SaveChosenFile
  // gathers the files. Capturing by reference is enough because the writer is called before this
  // function returns.
  SaveChosenFile(dialogs, outputs.chooseReportFile(proposedPath), tallied, saving,
                 [&](const std::string& path) { outputs.writeReportPdf(path, document); });
}

}  // namespace window
