#pragma once
// The program's typefaces: the proportional and the fixed-pitch Gothic face the window names, each with its
// metric-compatible IPA twin where the face is missing (package fonts-ipafont-gothic), then any Japanese
// font. The window and the report draw in the same faces.
#include <QFont>
#include <QStringList>

namespace qt_text {

enum class GothicFace { Proportional, FixedPitch };

// Of the Gothic face and its IPA twin, those the machine has, in that order; any Japanese family when it has
// neither (for the fixed-pitch face one whose Latin letters all take the same advance). Looked up once.
// Needs a QGuiApplication.
const QStringList& GothicFamilies(GothicFace face);

// The proportional Gothic face at `pixels` device-independent pixels, bold or not: the face of the program's
// other windows and dialogs beside the tally window (the answering window, the editor, the serving dialog, the guide).
QFont GothicFont(int pixels, bool bold = false);

}  // namespace qt_text
