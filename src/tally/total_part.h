#pragma once
// What a total of several folders takes of a folder tallied for it: each data folder and each answer file
// once, for the script's total and the window's alike.
#include <memory>
#include <optional>

#include "base/bytes.h"
#include "survey/survey_folder.h"
#include "tally/counted_in_total.h"
#include "tally/folder_tally.h"
#include "tally/respondent_rows.h"
#include "tally/result_figures.h"

namespace tally {

struct TotalPart {
  ResultFigures figures;
  std::unique_ptr<const RespondentRows> rows;  // given only where the folder's own were
};

// The part of `folder` that the total takes, the folder tallied as `own` (its rows `ownRows`, which may be
// none) and `read` telling what that tally read: none when its data folder is one the total holds; the
// folder's own tally when none of its answer files is one the total counted; otherwise a tally of its other
// answer files (see TallyUncounted), which raises what a tally raises, `failedFile` naming the file. What
// is taken is added to `counted`.
std::optional<TotalPart> TakeIntoTotal(CountedInTotal& counted, const survey::SurveyFolder& folder, ResultFigures own,
                                       std::unique_ptr<const RespondentRows> ownRows, const FilesRead& read,
                                       base::Bytes* failedFile = nullptr);

}  // namespace tally
