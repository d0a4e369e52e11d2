#pragma once
// A result document on standard output, one entry per format. A folder's: its tally as text or a JSON line
// (see cli/tally_text.h, cli/tally_json.h). A total of several folders, after the folders' own: in plain
// text, a section headed "合計（N フォルダー）" laid out as a folder's, each choice row followed by its count
// and share in every folder; in JSON, an object as a folder's with "folder": null, "folders" (the folders
// as given) and, on every row, "by_folder": [{"folder", "count", "share"}] in the order given. The
// document's cross tables (--cross) follow either.
#include <ostream>
#include <string_view>

#include "tally/result_document.h"

namespace cli {

// `folder`: a folder's name as the user named it (UTF-8 where the file system's bytes are); a total names
// its folders itself.
void WriteDocumentText(std::ostream& stream, std::string_view folder, const tally::ResultDocument& document);
void WriteDocumentJson(std::ostream& stream, std::string_view folder, const tally::ResultDocument& document);

}  // namespace cli
