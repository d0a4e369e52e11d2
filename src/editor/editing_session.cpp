/*
 * Carries one survey from its folder into a draft and back. open() reads the definition into the
 * draft, the caller changes it through draft(), and save() writes it and only then clears the
 * draft's changed mark, on which mayClose() relies. An AppError on the way ends as an error box
 * here and does not reach the caller.
 */
#include "editor/editing_session.h"

#include <filesystem>
#include <system_error>

#include "base/encoding_guess.h"
#include "base/errors.h"
#include "editor/answer_files_present.h"
#include "editor/editor_texts.h"
#include "survey/definition.h"
#include "survey/definition_conversion.h"
#include "survey/definition_save.h"
#include "survey/definition_texts.h"
#include "survey/skipped_lines.h"

namespace editor {

namespace {

const base::Bytes kCaption(texts::kEditorBoxCaption);

// The skipped lines, one a line under the heading, as the window's notices are laid out.
base::Bytes SkippedNotice(const std::vector<survey::SkippedLine>& skipped) {
  base::Bytes text(survey::texts::kSkippedHeading);
  for (const survey::SkippedLine& line : skipped) text += "\r\n" + survey::SkippedLineNotice(line);
  return text;
}

}  // namespace

EditingSession::EditingSession(std::string path, toolkit::Dialogs& dialogs)
    : path_(std::move(path)), dialogs_(dialogs) {}

// Empty only when `make` is false and there is no such directory; with `make` it gives a folder or
// throws, so save() may dereference the result untested.
std::optional<survey::SurveyFolder> EditingSession::openFolder(bool make) {
  if (make) {
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (error) throw base::FileErrorFromErrno(error.value());
  } else if (std::error_code error; !std::filesystem::is_directory(path_, error)) {
    return std::nullopt;
  }
  return survey::OpenStartFolder(path_);
}

void EditingSession::open() {
  try {
    const std::optional<survey::SurveyFolder> folder = openFolder(false);
    if (!folder) return;
    std::string contents;
    try {
      contents = survey::ReadDefinitionBytes(*folder);
    } catch (const base::FileError& error) {
      if (error.code() == base::ErrorCode::FileNotFound) return;  // a new survey in a folder of its own
      throw;
    }
    // Taken from the bytes as read, before `contents` may be replaced by its CP932 form below.
    const std::vector<survey::SkippedLine> skipped = survey::SkippedLines(contents);
    if (base::IsUtf8RatherThanCp932(contents)) {
      // The text in memory is converted whatever the answer, as the draft holds CP932; only the
      // file waits for the yes.
      contents = survey::DefinitionInCp932(contents);
      const base::Bytes question = base::Bytes(texts::kSavedAsUtf8) + "\r\n" + base::Bytes(texts::kConvertToCp932);
      if (dialogs_.confirmYesNo(question)) survey::ConvertDefinitionToCp932(*folder);
    }
    // Reached only when nothing above threw, so a failed reading or conversion leaves the draft as
    // it was.
    draft_ = SurveyDraft(survey::ParseSurvey(contents));
    if (!skipped.empty()) dialogs_.showInformation(kCaption, SkippedNotice(skipped));
  } catch (const base::AppError& error) {
    dialogs_.showError(kCaption, error.message());
  }
}

bool EditingSession::save() {
  try {
    const std::optional<survey::SurveyFolder> existing = openFolder(false);
    // Asked before the folder is made or a file written: a no leaves the disk and the changed mark
    // untouched.
    if (existing && HasAnswerFiles(*existing) && !dialogs_.confirmYesNo(base::Bytes(texts::kAnswersMatchedByPosition)))
      return false;
    survey::SaveDefinition(*openFolder(true), draft_.survey());
  } catch (const base::AppError& error) {
    dialogs_.showError(kCaption, error.message());
    return false;
  }
  draft_.markSaved();
  dialogs_.showDone(base::Bytes(texts::kSurveySaved));
  return true;
}

bool EditingSession::mayClose() {
  if (!draft_.changed()) return true;
  const std::size_t answer = dialogs_.ask(
      base::Bytes(texts::kUnsavedChanges),
      {base::Bytes(texts::kSaveAnswer), base::Bytes(texts::kDiscardAnswer), base::Bytes(texts::kCancelAnswer)});
  // Answers count from 0 in the order given: 0 saves, 1 discards, 2 goes on editing. A save that
  // fails or is declined gives false, so the editor stays open with its changes.
  if (answer == 0) return save();
  return answer == 1;
}

}  // namespace editor
