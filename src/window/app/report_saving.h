#pragma once
// A report or the workbook saved from the window: the save dialog proposes a file, the output is written to
// the one chosen, and a brief sign tells where it went ("レポートを「name」に保存しました。"). Nothing when the
// dialog is cancelled. A file that the tally of a folder in the output reads or writes (an answer file, the
// definition, the results file) is refused in the error box, naming it and what it is, and nothing is
// written; a write that fails is told naming the file and what was saved, before the system's message.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "survey/survey_folder.h"
#include "toolkit/dialogs.h"
#include "window/app/outputs.h"
#include "window/app/window_texts.h"

namespace window {

// The folders whose tallies an output comes from: the window's, and those of a total.
using TalliedFolders = std::vector<survey::SurveyFolder>;

// The sentences that tell of one kind of output saved: where it went, where it could not be written, where
// it was refused; each filled with the file's name as the window shows names.
struct SavingTexts {
  base::Sentence<1> saved;
  base::Sentence<1> notSaved;
  base::Sentence<1> refused;
};
inline constexpr SavingTexts kReportSaving{texts::kPdfSaved, texts::kPdfNotSaved, texts::kPdfRefused};
inline constexpr SavingTexts kWorkbookSaving{texts::kWorkbookSaved, texts::kWorkbookNotSaved, texts::kWorkbookRefused};
inline constexpr SavingTexts kCrossTableSaving{texts::kCrossSaved, texts::kCrossNotSaved, texts::kCrossRefused};
inline constexpr SavingTexts kCombinedReportSaving{texts::kCombineSaved, texts::kCombineNotSaved,
                                                   texts::kCombineRefused};

// Writes what the user chose in the save dialog (nothing: cancelled) through `write`, as told above, in the
// sentences of what is saved.
void SaveChosenFile(toolkit::Dialogs& dialogs, const std::optional<std::string>& chosen, const TalliedFolders& tallied,
                    const SavingTexts& saving, const std::function<void(const std::string& path)>& write);

// The document's report, a folder's or a total's.
void SaveReportAsPdf(Outputs& outputs, toolkit::Dialogs& dialogs, const tally::ResultDocument& document,
                     const TalliedFolders& tallied, const base::Bytes& proposedPath, const SavingTexts& saving);

}  // namespace window
