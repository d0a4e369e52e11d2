#pragma once
// The total of several folders on standard output, after the folders' own: in plain text, a section headed
// "合計（N フォルダー）" laid out as a folder's, each choice row followed by its count and share in every
// folder; in JSON, an object as a folder's with "folder": null, "folders" (the folders as given) and, on
// every row, "by_folder": [{"folder", "count", "share"}] in the order given.
#include <ostream>
#include <string>
#include <vector>

#include "tally/combined_tally.h"

namespace cli {

// `folders`: the folders as the user named them (UTF-8 where the file system's bytes are), in order.
void WriteCombinedText(std::ostream& stream, const std::vector<std::string>& folders,
                       const tally::CombinedTally& combined);
void WriteCombinedJson(std::ostream& stream, const std::vector<std::string>& folders,
                       const tally::CombinedTally& combined);

}  // namespace cli
