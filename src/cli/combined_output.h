#pragma once
// The total of several folders on standard output, after the folders' own: in plain text, a section headed
// "合計（N フォルダー）" laid out as a folder's, each choice row followed by its count and share in every
// folder; in JSON, an object as a folder's with "folder": null, "folders" (the folders as given) and, on
// every row, "by_folder": [{"folder", "count", "share"}] in the order given.
#include <ostream>
#include <string>
#include <vector>

#include "tally/combined_tally.h"
#include "tally/cross_table.h"

namespace cli {

// `folders`: the folders as the user named them (UTF-8 where the file system's bytes are), in order.
// `crosses`: the total's cross tables (--cross), after it as after a folder's tally.
void WriteCombinedText(std::ostream& stream, const std::vector<std::string>& folders,
                       const tally::CombinedTally& combined, const std::vector<tally::CrossTable>& crosses = {});
void WriteCombinedJson(std::ostream& stream, const std::vector<std::string>& folders,
                       const tally::CombinedTally& combined, const std::vector<tally::CrossTable>& crosses = {});

}  // namespace cli
