/*
 * Walks a cleaned absolute path from the root, one part at a time, building the same path in
 * bytes. A part that exists by its encoded bytes is taken at once; otherwise the folder reached so
 * far is listed and searched for a single name that reads as that part. The walk gives up at the
 * first part it cannot settle.
 */
#include "qt/folder_on_disk.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include "base/errors.h"
#include "base/file_name_text.h"
#include "base/files.h"
#include "qt/display.h"

namespace qt {

namespace {

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool ReadsAs(const base::DiskName& name, const QString& text) {
  if (QFile::decodeName(QByteArray::fromStdString(name.bytes())) == text) return true;
  return base::IsCp932Name(name) && DisplayText(name.bytes()) == text;
}

// The one folder in `folder` whose name reads as `text`.
std::optional<std::string> FolderReadAs(const std::string& folder, const QString& text) {
  std::optional<std::string> found;
  try {
    for (const base::DiskName& name : base::ListFolders(folder)) {
      if (!ReadsAs(name, text)) continue;
      if (found) return std::nullopt;  // two read alike: neither is taken on a guess
      found = name.bytes();
    }
  } catch (const base::FileError&) {
    return std::nullopt;
  }
  return found;
}

}  // namespace

std::optional<std::string> FolderOnDisk(const QString& path) {
  const QString clean = QDir::cleanPath(path);
  if (!clean.startsWith(QLatin1Char('/'))) return std::nullopt;
  std::string onDisk = "/";
  for (const QString& part : clean.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    const std::string asTyped = base::JoinPath(onDisk, QFile::encodeName(part).toStdString());
    // An exact name wins even when others beside it read the same, so nothing is listed for it.
    if (Exists(asTyped)) {
      onDisk = asTyped;
      continue;
    }
    const std::optional<std::string> found = FolderReadAs(onDisk, part);
    if (!found) return std::nullopt;
    onDisk = base::JoinPath(onDisk, *found);
  }
  // The walk also accepts a plain file, which could stand as the last part.
  if (!IsFolder(onDisk)) return std::nullopt;
  return onDisk;
}

}  // namespace qt
