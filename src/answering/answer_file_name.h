#pragma once
// The names the answer writer gives its files: "YYYYMMDD-HHMMSS-uuuuuu-rrrrrrrr.ans", the time in UTC to the
// microsecond and eight random lower-case hexadecimal digits. ASCII only, never from the answers, not
// hidden, matched by "*.ans"; all of one length, so that the tally's listing (ascending, letter case
// ignored) takes them in the order they were written. Within the process every name's time is later than
// the one before, even where the clock stands still or steps back.
#include <string_view>

#include "base/bytes.h"

namespace answering {

base::Bytes NewAnswerFileName();

// Whether `start` is the start of such a name of `length` bytes (the whole name, or as much of it as a
// temporary name carries).
bool StartsAnAnswerFileName(std::string_view start, std::size_t length);

}  // namespace answering
