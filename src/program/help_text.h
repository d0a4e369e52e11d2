#pragma once
// The text of --help, in English or in Japanese.
#include <string>

#include "program/messages_language.h"

namespace program {

std::string UsageText(Language language);

}  // namespace program
