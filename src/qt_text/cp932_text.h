#pragma once
// CP932 bytes into text to draw, for the window and the report: the base layer's decoder (base/cp932.h),
// the one every text that becomes Unicode goes through, written straight into a QString.
#include <QString>
#include <string_view>

namespace qt_text {

// The text the bytes stand for; a byte that is no character becomes U+FFFD. Stateless: a text never
// continues into the next one.
QString FromCp932(std::string_view cp932);

}  // namespace qt_text
