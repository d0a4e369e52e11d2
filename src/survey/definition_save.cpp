/*
 * Puts new definition bytes in place in an order that keeps the old file when an earlier step
 * throws: check the entry, read it, back it up, replace it.
 */
#include "survey/definition_save.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "base/file_replace.h"
#include "base/files.h"
#include "base/folder.h"
#include "survey/definition.h"
#include "survey/definition_writer.h"

namespace survey {

void ReplaceDefinition(const SurveyFolder& folder, std::string_view contents) {
  const std::shared_ptr<const base::Folder> data = folder.openOrMakeData();
  // Keeps the spelling found on disk: writing "data0.txt" beside "DATA0.TXT" would leave two files
  // for one definition.
  const base::Bytes name = FindEntry(*data, kDefinitionName);
  struct stat entry {};
  if (::fstatat(data->descriptor(), name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0) {
    // A link, a pipe or a device at the definition's name is not ours to replace or write through.
    if (!S_ISREG(entry.st_mode)) throw base::FileError(base::ErrorCode::AccessDenied);
    std::string old;
    base::ReadWholeFile(*data, name, old, base::Links::Refuse);
    if (old == contents) return;
    base::ReplaceFile(*data, FindEntry(*data, kDefinitionBackupName), old);
  } else if (errno != ENOENT) {
    // Only a missing definition may go on to the write without a backup; any other failure stops
    // here.
    base::ThrowErrno(errno);
  }
  base::ReplaceFile(*data, name, contents);
}

void SaveDefinition(const SurveyFolder& folder, const Survey& survey) {
  if (std::optional<DefinitionRefusal> refusal = CheckDefinition(survey)) throw DefinitionRefusedError(*refusal);
  ReplaceDefinition(folder, DefinitionBytes(survey));
}

}  // namespace survey
