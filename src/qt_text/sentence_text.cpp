/*
 * Walks a sentence piece by piece, decoding its runs of words and putting the given parts in,
 * unchanged, at its numbered placeholders.
 */
#include "qt_text/sentence_text.h"

#include <stdexcept>

#include "qt_text/cp932_text.h"

namespace qt_text {

QString FromCp932Filled(std::string_view cp932, const QString* parts, std::size_t count) {
  QString filled;
  base::WalkSentence(
      cp932, [&filled](std::string_view words) { filled += FromCp932(words); },
      [&](std::size_t number) {
        // Placeholders count from 1, so a number equal to count is still the last part.
        if (number > count) throw std::logic_error("a sentence names a part it was not given");
        filled += parts[number - 1];
      });
  return filled;
}

}  // namespace qt_text
