#pragma once
// The results file "集計結果.csv": the questions as column groups, one line per respondent, for a
// spreadsheet. Every field is followed by a comma, every line by CR LF.
#include <string_view>

#include "base/bytes.h"
#include "base/file_replace.h"
#include "base/folder.h"
#include "survey/survey.h"
#include "tally/respondent_rows.h"

namespace tally {

// The name on disk, in the file system's encoding (UTF-8); the contents are CP932 bytes.
inline constexpr std::string_view kResultsFileName = "集計結果.csv";

// The whole file: the question header line, the choice header line and the lines of respondent rows 0 to
// respondents - 1, in the columns of ResultsColumns.
// It is handed to `write` in pieces of whole lines, in order; a field longer than a piece goes out as a
// piece of its own, between the parts of its line.
void ProduceResultsFile(const survey::QuestionTable& questions, const RespondentRows& rows, std::size_t respondents,
                        const base::PieceWriter& write);

// Appends one field and its comma. A field holding a comma or a double quote is quoted, its double quotes
// doubled, so that it stays one column; any other field goes out byte for byte.
void AppendField(base::Bytes& out, std::string_view field);

// What became of the results file: the stamp of the file left at its name, and whether that is the
// previous file, kept.
struct ResultsFileOutcome {
  base::FileStamp stamp;
  bool keptPrevious = false;
};

// Writes the file into the start folder, replacing the previous one only once it is complete. A run
// without respondents keeps a results file that is there already: after the answer files were deleted, a
// tally would otherwise replace their results with the header lines alone. Where there is none, it writes
// the header lines.
ResultsFileOutcome WriteResultsFile(const base::Folder& startFolder, const survey::QuestionTable& questions,
                                    const RespondentRows& rows, std::size_t respondents);

}  // namespace tally
