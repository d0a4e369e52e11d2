#include "answering/answer_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "answering/answer_check.h"
#include "answering/answer_file_bytes.h"
#include "answering/answer_file_name.h"
#include "answering/answering_texts.h"
#include "base/cp932.h"
#include "base/file_calls.h"
#include "base/file_name_text.h"
#include "base/file_replace.h"
#include "base/folder.h"
#include "base/sentence.h"
#include "base/temporary_file.h"

namespace answering {

namespace {

// Names tried before the writer gives up: another writer taking the very same name (time and random part)
// is already next to impossible once.
constexpr int kNameAttempts = 16;

std::shared_ptr<const base::Folder> OpenDataFolder(const survey::SurveyFolder& folder) {
  try {
    return folder.openData();
  } catch (const base::FileError& error) {
    base::Bytes path = folder.start().path();
    if (!path.empty() && path.back() != '/') path += '/';
    path += survey::kDataFolderName;
    const base::Bytes named = base::FileNameForWindow(base::DiskName(path));
    const base::Bytes sentence = base::Cp932FromUtf8(texts::kNoDataFolder.text).bytes;
    const std::string_view parts[] = {named, error.message()};
    throw error.retold(base::FillText(sentence, parts, 2));
  }
}

// Writes the bytes into the locked temporary file and closes it; the temporary goes when anything fails.
void WriteTemporary(base::FileCalls& calls, int folder, const base::TemporaryFile& temporary, std::string_view bytes) {
  bool open = true;
  try {
    base::WriteAll(calls, temporary.fd, bytes);
    if (calls.fsync(temporary.fd) != 0) base::ThrowErrno(errno);
    open = false;
    if (calls.close(temporary.fd) != 0) base::ThrowErrno(errno);
  } catch (...) {
    calls.unlink(folder, temporary.name.c_str());
    if (open) calls.close(temporary.fd);
    throw;
  }
}

}  // namespace

RefusedAnswers::RefusedAnswers(AnswerRefusal refusal)
    : base::AppError(RefusalMessageCp932(refusal)), refusal_(refusal) {}

base::Bytes WriteAnswerFile(const survey::SurveyFolder& folder, const survey::Survey& survey, const Answers& answers) {
  const base::Bytes bytes = AnswerFileBytes(survey, answers);
  const std::shared_ptr<const base::Folder> data = OpenDataFolder(folder);
  const int at = data->descriptor();
  base::FileCalls& calls = base::CurrentFileCalls();

  // What writers killed before they finished left behind; a live writer's file is locked and stays.
  base::RemoveStaleTemporariesOf(
      at, [](std::string_view cut) { return StartsAnAnswerFileName(cut, base::kTemporaryNameBytes); });

  base::Bytes name = NewAnswerFileName();
  // Hidden and ending in ".tmp": no tally lists it, and it is locked until it has its name.
  const base::TemporaryFile temporary = base::CreateTemporary(calls, at, name);
  WriteTemporary(calls, at, temporary, bytes);
  int error = 0;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt, name = NewAnswerFileName()) {
    if (calls.renameNoReplace(at, temporary.name.c_str(), name.c_str()) == 0) {
      // The new name on the disk too; the file is in place whatever this reports.
      ::fsync(at);
      return name;
    }
    error = errno;
    if (error != EEXIST) break;
  }
  calls.unlink(at, temporary.name.c_str());
  base::ThrowErrno(error);
}

void ReplaceAnswerFile(const survey::SurveyFolder& folder, const survey::Survey& survey, const Answers& answers,
                       const base::Bytes& name) {
  const base::Bytes bytes = AnswerFileBytes(survey, answers);
  // The whole name in the writer's shape: nothing else (no path, no other file) is ever replaced here.
  if (!StartsAnAnswerFileName(name, std::string_view::npos)) {
    throw base::FileError(base::ErrorCode::FileNotFound);
  }
  const std::shared_ptr<const base::Folder> data = OpenDataFolder(folder);
  struct stat existing {};
  if (::fstatat(data->descriptor(), name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(existing.st_mode)) {
    throw base::FileError(base::ErrorCode::FileNotFound);
  }
  base::ReplaceFile(*data, name, bytes);
}

}  // namespace answering
