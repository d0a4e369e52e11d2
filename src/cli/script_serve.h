#pragma once
// The survey served on the school network from a script (--serve): the address on standard output, one
// line per answer received on standard error, until SIGINT or SIGTERM. Needs no display.
#include <optional>
#include <ostream>
#include <string>

#include "cli/messages_language.h"
#include "survey/survey_folder.h"

namespace cli {

inline constexpr int kExitServeFailed = 1;

// Serves the survey of `folder` (none: the working directory) on `listen` (none: every address, the
// default port). Returns 0 once interrupted; kExitServeFailed when the survey cannot be read or the server
// cannot listen, told on `err` in `language`. SIGINT and SIGTERM are blocked in the calling thread (and the
// server's threads) while it serves, and waited for.
int RunScriptServe(std::optional<survey::SurveyFolder> folder, const std::optional<std::string>& listen,
                   Language language, std::ostream& out, std::ostream& err);

}  // namespace cli
