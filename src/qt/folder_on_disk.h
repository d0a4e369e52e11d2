#pragma once
// Qt neither lists nor gives back a folder whose name is no UTF-8, as a survey unzipped from Windows keeps
// its CP932 name: its listings leave such names out, and a path it gives is text, in which each byte that
// is no UTF-8 has become U+FFFD. A path the user typed, or one the desktop's own dialog gave, is taken back
// here to the folder on disk.
#include <QString>
#include <optional>
#include <string>

namespace qt {

// The folder a path names, as bytes for the system calls. A part of the path that does not exist by its
// UTF-8 bytes is the one folder in the folder before it whose name reads so: a CP932 name by its
// characters, as the window shows such names, any other name as Qt reads it. Nothing when the path is no
// absolute one, or a part has no such folder or more than one.
std::optional<std::string> FolderOnDisk(const QString& path);

}  // namespace qt
