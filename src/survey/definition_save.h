#pragma once
// Saving a survey as the definition file of its folder, the file it replaces kept as a backup.
#include <string_view>

#include "base/errors.h"
#include "survey/definition_check.h"
#include "survey/survey.h"
#include "survey/survey_folder.h"

namespace survey {

// The definition as it was before the last save that changed it, beside it in the data folder. Only the
// newest is kept; the tally never takes it, as it is no "*.ans".
inline constexpr std::string_view kDefinitionBackupName = "data0.txt.bak";

// A survey that CheckDefinition refuses; its message is the refusal's.
class DefinitionRefusedError : public base::AppError {
 public:
  explicit DefinitionRefusedError(DefinitionRefusal refusal)
      : AppError(refusal.message), refusal_(std::move(refusal)) {}
  const DefinitionRefusal& refusal() const { return refusal_; }

 private:
  DefinitionRefusal refusal_;
};

// Writes the survey as data/data0.txt of the folder (DefinitionBytes), all at once: the data folder made
// when there is none, an existing definition (found as the reader finds it, letter case aside) first copied
// to the backup. Raises DefinitionRefusedError, writing nothing, for a survey CheckDefinition refuses;
// FileError (nothing replaced) when a file cannot be written, or when the definition is no regular file.
void SaveDefinition(const SurveyFolder& folder, const Survey& survey);

// Puts `contents` in place of the definition in the same way, unchecked: what SaveDefinition and the
// conversion of a definition write. Bytes the same as the file's write nothing, so that the backup keeps
// the version before.
void ReplaceDefinition(const SurveyFolder& folder, std::string_view contents);

}  // namespace survey
