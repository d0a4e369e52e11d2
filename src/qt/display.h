#pragma once
// Turning the headless controls' values into what Qt shows: CP932 bytes into text, the layout's fonts
// and colours into QFont and QColor, and the width of a label's text.
#include <QColor>
#include <QFont>
#include <QString>
#include <cstddef>
#include <string_view>

#include "toolkit/controls.h"

namespace qt {

// Nothing beyond this is ever visible, so no label is measured or painted wider, and no text is decoded
// longer (every character is at least a pixel wide).
inline constexpr int kMaxLabelWidth = 8192;
inline constexpr std::size_t kMaxDisplayChars = 8192;

// Decodes CP932 for display, keeping at most maxChars whole characters of the text: a lead byte at its very
// end is half of a character cut off, and shows as nothing, as the window has always shown it.
QString DisplayText(std::string_view cp932, std::size_t maxChars = kMaxDisplayChars);

// A text as a message box shows it: CR LF and a lone CR become line breaks.
QString WithLineBreaks(QString text);

// The layout's font in the program's Gothic faces (qt_text/gothic_faces.h).
QFont QtFont(const toolkit::Font& font);

// The fixed-pitch font's character cell: its space advance rounded to whole pixels (halves up), so that
// a bar of N spaces is exactly N cells long whatever the fractional text layout says.
int CellWidth(const QFont& fixedPitchFont);

QColor QtColor(toolkit::Color color);

// The width a label of this text takes when it sizes itself to its text on one line; an empty text
// measures as one space. In the fixed-pitch face a single-byte character takes one cell and a double-byte
// character two. Capped at kMaxLabelWidth.
int TextWidth(std::string_view cp932, const QString& shown, const toolkit::Font& font, const QFont& qfont);

}  // namespace qt
