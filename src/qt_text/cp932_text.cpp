#include "qt_text/cp932_text.h"

#include "base/cp932.h"

namespace qt_text {

QString FromCp932(std::string_view cp932) {
  // A character takes at least one byte: the text never needs more units than it has bytes.
  QString text(static_cast<qsizetype>(cp932.size()), Qt::Uninitialized);
  const std::size_t units = base::Utf16FromCp932(cp932, reinterpret_cast<char16_t*>(text.data()));
  text.truncate(static_cast<qsizetype>(units));
  return text;
}

}  // namespace qt_text
