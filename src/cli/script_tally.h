#pragma once
// The tally from a script (--tally): each folder tallied as the window's tally would tally it, its results
// file written, and its figures printed on standard output. No window and no display: the report, when
// asked for, is written through the function the caller gives.
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "cli/command_line.h"
#include "cli/messages_language.h"
#include "tally/result_document.h"

namespace cli {

inline constexpr int kExitTallyFailed = 1;

// Writes the report of a folder's document or a total's to `path` as a PDF, a page for each of its cross
// tables after it (none without --cross); raises what writing raises.
using ReportWriter = std::function<void(const std::string& path, const tally::ResultDocument& document)>;

// Tallies the command line's folders in order (none: the working directory), each named as the window's
// start folder is (a survey folder, or its data folder itself). Prints each one's tally on `out` (plain
// text, or a JSON line with --json) and writes the report with --report. A folder that fails is told of on
// `err` as "torivo3-syuukei: FOLDER: WHAT: message", WHAT the file that failed in it ("data/data0.txt") or
// the words (in `language`) that the folder itself could not be opened, the message as the window's error
// box words it; the other folders are still tallied. Notices the window shows in a box are told as
// "torivo3-syuukei: FOLDER: message". FOLDER is the name as the user sees it (base::Utf8FromFileName).
// With --cross, each folder's cross tables follow its tally (in the text, the JSON and the report); a
// number that is no choice question of the folder's survey is told on `err` as "torivo3-syuukei: FOLDER:
// message", and nothing of that folder is printed or reported (its results file is written all the same).
// With --combine the folders' total follows their own (see cli/document_output.h), with its cross tables,
// once every folder is tallied and holds the first folder's survey, and --report writes the total's report
// (its cross tables too) instead of a folder's; a folder of another survey is
// told of and no total is written; so is a folder that failed, after which the first such folder is named
// once, with the words that no total is written. Returns 0 when every folder was tallied (and with --combine, the total
// written); kExitWrongStart (2) when a folder's survey did not have the choice questions --cross named; otherwise
// kExitTallyFailed.
int RunScriptTally(const CommandLine& line, std::ostream& out, std::ostream& err, const ReportWriter& writeReport,
                   Language language);

// A text of the program's boxes on standard error: each of its lines (CR ends one) after the program's name
// and the name of what it is about.
void Tell(std::ostream& err, std::string_view about, const base::Bytes& cp932);

// Writes a file asked for; false when it failed, which `err` has been told as "FILE: WORDS: message".
bool WriteAskedFile(const std::string& path, std::string_view notWritten, std::ostream& err,
                    const std::function<void()>& write);

}  // namespace cli
