#pragma once
// The summary of a run stopped at a file: the file's name as the window shows it, then " で集計を中止しました".
#include "base/bytes.h"
#include "base/disk_name.h"
#include "window/app/form1.h"

namespace window {

// The summary shares its line with the buttons and is drawn beneath them, so a name too long for the room
// before the overview's buttons loses its middle to "…": its start and its extension stay. A name that fits
// is shown whole.
base::Bytes StoppedSummary(const TForm1& form, const base::DiskName& file);

}  // namespace window
