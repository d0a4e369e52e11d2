#pragma once
// A folder's tally as plain UTF-8 text, for a person at a terminal: the folder, the survey's title and
// description and how many answer files were tallied; then each question with its number and wording
// ("（複数回答）" after a several-choice question's), its choice rows with count and share ("3人（37.5%）")
// and its base (see cli/share_base_text.h), or its free-text answers counted, one entry per line. Ends with
// an empty line, so that the folders of one run stand apart.
#include <ostream>
#include <string_view>

#include "tally/tally_summary.h"

namespace cli {

void WriteTallyText(std::ostream& stream, std::string_view folder, const tally::TallySummary& summary);

}  // namespace cli
