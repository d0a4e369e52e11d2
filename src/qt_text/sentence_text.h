#pragma once
// A fixed CP932 sentence decoded for drawing, its placeholders filled with texts that are drawn already
// (a folder's name as the system gives it, a number): decoded first, so that no part passes through CP932.
#include <QString>
#include <cstddef>
#include <string_view>

#include "base/sentence.h"

namespace qt_text {

// The decoded sentence with each "%k" replaced by parts[k - 1].
QString FromCp932Filled(std::string_view cp932, const QString* parts, std::size_t count);

template <std::size_t N>
QString FromCp932Filled(base::Sentence<N> sentence, const QString (&parts)[N]) {
  return FromCp932Filled(sentence.text, parts, N);
}

}  // namespace qt_text
