#pragma once
// The survey editor at work on one folder: the definition read when there is one (a file saved as UTF-8
// offered to be converted, the lines its reading skips told of), the draft saved with a warning where
// answers exist, and unsaved changes asked about on closing. The boxes go through the toolkit's dialogs, so
// that the whole round runs without a display.
#include <optional>
#include <string>

#include "editor/survey_draft.h"
#include "survey/survey_folder.h"
#include "toolkit/dialogs.h"

namespace editor {

class EditingSession {
 public:
  // The folder at `path` (in the file system's encoding); one that does not exist yet is made on saving.
  EditingSession(std::string path, toolkit::Dialogs& dialogs);

  // Reads the folder's definition into the draft, when the folder and its definition exist. A definition
  // saved as UTF-8 is read as its characters; the teacher is offered to convert the file now (the file
  // before kept as the backup). A definition that cannot be read is told of, and the draft stays empty.
  void open();

  SurveyDraft& draft() { return draft_; }
  const SurveyDraft& draft() const { return draft_; }
  const std::string& path() const { return path_; }

  // Saves the draft as the folder's definition (the folder made where it is missing). Where answer files
  // exist, asks first, since answers are matched to questions by position. True when saved; a failure is
  // told in an error box and leaves the draft unsaved.
  bool save();

  // Whether the editor may close: asks to save unsaved changes (save, discard or go on editing).
  bool mayClose();

 private:
  std::optional<survey::SurveyFolder> openFolder(bool make);

  std::string path_;
  toolkit::Dialogs& dialogs_;
  SurveyDraft draft_;
};

}  // namespace editor
