#pragma once
// The text of --help, in English or in Japanese; its options are those of the command line's table.
#include <string>

#include "cli/messages_language.h"

namespace cli {

std::string UsageText(Language language);

}  // namespace cli
