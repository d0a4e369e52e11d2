#pragma once
// CP932 bytes into text to draw. Nothing is converted for any other purpose: the program keeps its texts as
// bytes, and decodes them only where they are painted (the window, the report).
#include <QString>
#include <string_view>

namespace qt_text {

// The name under which Qt's codecs accepted CP932, or nullptr where none did.
const char* Cp932DecoderName();

// The text the bytes stand for; a byte that is no character becomes U+FFFD. Stateless: a text never
// continues into the next one.
QString FromCp932(std::string_view cp932);

}  // namespace qt_text
