#pragma once
// A definition saved as UTF-8 (an editor's default on many machines) put back into Shift_JIS (CP932),
// the text the program and the answering program read.
#include <string_view>

#include "base/bytes.h"
#include "survey/survey_folder.h"

namespace survey {

// The UTF-8 text in CP932 (base::Cp932FromUtf8), its line ends as they are; a byte order mark at its start
// is dropped. Raises AppError "N行目の「U+XXXX」はShift_JISで表せないため、変換できません。" for the first
// character CP932 has no code for.
base::Bytes DefinitionInCp932(std::string_view utf8);

// Rewrites the folder's definition in CP932 when it was saved as UTF-8 (base::IsUtf8RatherThanCp932), the
// file before kept as the backup (ReplaceDefinition). Returns whether it was rewritten; a definition in
// Shift_JIS or ASCII is left as it is. Raises as DefinitionInCp932 (nothing written), or FileError.
bool ConvertDefinitionToCp932(const SurveyFolder& folder);

}  // namespace survey
