#pragma once
// How far the text output indents what stands under a question: its rows, answers and the lines beside them.
#include <string_view>

namespace cli {

inline constexpr std::string_view kTextIndent = "  ";

}  // namespace cli
