#pragma once
// The sample survey that the package installs, offered in the folder chooser: the user names a new folder
// (the home folder's アンケート見本 is proposed), the sample is copied there, and the program starts on the
// copy. The installed sample itself is never written.
#include <optional>
#include <string>

class QWidget;

namespace qt {

class FolderChooser;

// The installed sample survey (the folder that holds data/data0.txt), found beside the program as the
// package lays it out; none where it is not installed (a build tree).
std::optional<std::string> InstalledSampleFolder();

// Adds the chooser's button that copies `sample` into a folder the user names and chooses the copy. The
// chooser becomes Qt's own dialog, the only one a button can be added to.
void OfferSampleSurvey(FolderChooser& chooser, const std::string& sample);

// Asks for the new folder and copies `sample` there: the copy's path, or none when the user cancels or the
// copy cannot be made (a box says why: something is there already, or the system's reason).
std::optional<std::string> CopySampleSurvey(QWidget* parent, const std::string& sample);

}  // namespace qt
