#pragma once
// A CP932 text converted to UTF-8 a piece at a time, for output: a text of any size (one answer of
// 100 MB) is never held whole a second time.
#include <cstddef>
#include <functional>
#include <string_view>

namespace cli {

// CP932 bytes per piece, at most (a character is never cut).
inline constexpr std::size_t kUtf8PieceBytes = 64 * 1024;

// Hands `take` the UTF-8 of `cp932`'s consecutive pieces, in order, each cut between two characters. The
// pieces together are the text converted whole (base::Utf8FromCp932). An empty text hands nothing.
void ForEachUtf8Piece(std::string_view cp932, const std::function<void(std::string_view utf8)>& take);

}  // namespace cli
