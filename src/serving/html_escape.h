#pragma once
// The one escaper of the served pages: any text put into a page, as element content or as an attribute's
// value in double quotes.
#include <string>
#include <string_view>

namespace serving {

// `text` (UTF-8) with & < > " ' written as character references.
std::string EscapeHtml(std::string_view text);

}  // namespace serving
