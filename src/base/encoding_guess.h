#pragma once
// Telling a text meant as Shift_JIS (CP932) that was saved as UTF-8 instead: an editor's default on many
// machines. Such a file reads without error, but its texts show garbled.
#include <string_view>

namespace base {

// Whether the bytes are no valid CP932 but valid UTF-8 with at least one character outside ASCII. Pure
// ASCII is both, and UTF-8 whose bytes happen to pair up as CP932 characters reads as CP932: neither is
// taken for UTF-8. Valid CP932 here is its shape: single bytes 0x00-0x7F and 0xA1-0xDF, and lead bytes
// 0x81-0x9F or 0xE0-0xFC each followed by a trail byte 0x40-0x7E or 0x80-0xFC. Valid UTF-8 is strict
// (base/utf8.h).
//
// Costs little on the files it is meant for: it passes over ASCII a word at a time, and Shift_JIS text
// stops it at its first non-ASCII character or soon after, since Shift_JIS is seldom valid UTF-8 for long.
bool IsUtf8RatherThanCp932(std::string_view bytes);

}  // namespace base
