#include "tally/results_file.h"

#include <optional>
#include <vector>

#include "base/errors.h"
#include "base/file_replace.h"
#include "base/files.h"
#include "tally/results_columns.h"
#include "tally/results_texts.h"

namespace tally {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// The file goes out in pieces of about this size, so that it is never held whole.
constexpr std::size_t kPieceSize = std::size_t{1} << 18;

// The stamp of the regular file `name`; none when nothing (or no regular file) is there.
std::optional<base::FileStamp> ExistingPlainFile(const base::Folder& folder, const base::Bytes& name) {
  try {
    return base::StampOfPlainFile(folder, name);
  } catch (const base::FileError& error) {
    if (error.code() == base::ErrorCode::FileNotFound) return std::nullopt;
    throw;
  }
}

}  // namespace

void AppendField(base::Bytes& out, std::string_view field) {
  bool plain = true;
  for (const char c : field) {
    if (c == ',' || c == '"') {
      plain = false;
      break;
    }
  }
  if (plain) {
    out.append(field);
  } else {
    out.push_back('"');
    for (char c : field) {
      if (c == '"') out.push_back('"');
      out.push_back(c);
    }
    out.push_back('"');
  }
  out.push_back(',');
}

namespace {

// Appends one field and its comma; a field longer than a piece goes to the writer as it stands, after the
// part of its line before it, so that no line of any length is held whole.
void PutField(base::Bytes& out, std::string_view field, const base::PieceWriter& write) {
  if (field.size() < kPieceSize) {
    AppendField(out, field);
    return;
  }
  const bool quoted = field.find_first_of(",\"") != std::string_view::npos;
  if (quoted) out.push_back('"');
  write(out);
  out.clear();
  if (quoted) {
    // Each double quote is doubled: the run up to and including it, then the quote once more.
    for (std::size_t quote; (quote = field.find('"')) != std::string_view::npos; field.remove_prefix(quote + 1)) {
      write(field.substr(0, quote + 1));
      write("\"");
    }
  }
  write(field);
  if (quoted) out.push_back('"');
  out.push_back(',');
}

}  // namespace

void ProduceResultsFile(const survey::QuestionTable& questions, const RespondentRows& rows, std::size_t respondents,
                        const base::PieceWriter& write) {
  base::Bytes out;

  const std::vector<ResultsColumn> columns = ResultsColumns(questions);

  // A wording heads its group; the group's further columns stay empty.
  out.append(texts::kCsvQuestionHeader);
  for (const ResultsColumn& column : columns) {
    if (column.choice == 1) {
      PutField(out, column.wording, write);
    } else {
      out.push_back(',');
    }
  }
  out.append(kLineEnd);

  out.append(texts::kCsvChoiceHeader);
  for (const ResultsColumn& column : columns) PutField(out, column.header, write);
  out.append(kLineEnd);

  for (std::size_t r = 0; r < respondents; ++r) {
    RespondentRows::RowCells cells = rows.cellsOf(r);  // read in the order of the cells
    PutField(out, cells.get(kComputerNameCell), write);
    PutField(out, cells.get(kNameCell), write);
    for (const ResultsColumn& column : columns) PutField(out, cells.get(column.cell), write);
    out.append(kLineEnd);
    if (out.size() >= kPieceSize) {
      write(out);
      out.clear();
    }
  }
  if (!out.empty()) write(out);
}

ResultsFileOutcome WriteResultsFile(const base::Folder& startFolder, const survey::QuestionTable& questions,
                                    const RespondentRows& rows, std::size_t respondents) {
  const base::Bytes name(kResultsFileName);
  if (respondents == 0) {
    if (const std::optional<base::FileStamp> previous = ExistingPlainFile(startFolder, name)) return {*previous, true};
  }
  return {base::ReplaceFile(
              startFolder, name,
              [&](const base::PieceWriter& write) { ProduceResultsFile(questions, rows, respondents, write); }),
          false};
}

}  // namespace tally
