#include "editor/answer_files_present.h"

#include "base/errors.h"
#include "tally/folder_tally.h"

namespace editor {

bool HasAnswerFiles(const survey::SurveyFolder& folder) {
  try {
    return !tally::AnswerFileNames(*folder.openData()).empty();
  } catch (const base::FileError& error) {
    if (error.code() == base::ErrorCode::FileNotFound) return false;  // a new survey: made on saving
    throw;
  }
}

}  // namespace editor
