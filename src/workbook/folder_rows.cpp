// A total's folders one row each on its "集計", where they are too many to stand side by side: under the
// total's respondents each folder's, and under each question's figures a table of every folder's.
#include <cstdint>

#include "base/cp932.h"
#include "tally/figures.h"
#include "tally/share_base.h"
#include "workbook/sheets.h"
#include "workbook/workbook_texts.h"

namespace workbook {

namespace {

using Style = Sheet::Style;
using base::Utf8FromCp932;

constexpr std::uint16_t kNameColumn = 0;
constexpr std::uint16_t kFirstFigureColumn = 1;  // each row's count, then its share

std::uint16_t CountColumn(std::size_t figure) { return static_cast<std::uint16_t>(kFirstFigureColumn + 2 * figure); }

// The header: "フォルダー" over the folders' names, and beside it the texts over the figures' columns.
void WriteNameHeader(Sheet& sheet, std::uint32_t row) {
  sheet.text(row, kNameColumn, Utf8FromCp932(texts::kFolderHeader), Style::Bold);
}

}  // namespace

std::uint32_t WriteFolderRespondentRows(Sheet& sheet, const FolderColumns& folders, std::uint32_t row) {
  WriteNameHeader(sheet, row);
  sheet.text(row, kFirstFigureColumn, Utf8FromCp932(texts::kRespondentsLabel), Style::Bold);
  for (std::size_t f = 0; f < folders.folders.size(); ++f) {
    ++row;
    sheet.text(row, kNameColumn, folders.names[f]);
    sheet.number(row, kFirstFigureColumn, static_cast<double>(folders.folders[f].figures.respondents));
  }
  return row + 1;
}

std::uint32_t WriteFolderChoiceRows(Sheet& sheet, const FolderColumns& folders, std::size_t index, std::uint32_t row) {
  const tally::QuestionFigures& question = folders.total.figures.questions[index];
  const std::size_t choices = question.rows.size();
  // Over each pair of columns the row's text, running on over its share's cell; "回答" has a count alone.
  WriteNameHeader(sheet, row);
  for (std::size_t r = 0; r < choices; ++r)
    sheet.text(row, CountColumn(r), Utf8FromCp932(question.rows[r].text), Style::Bold, false);
  sheet.text(row, CountColumn(choices), Utf8FromCp932(tally::UnansweredRow(question).text), Style::Bold, false);
  sheet.text(row, CountColumn(choices + 1), Utf8FromCp932(texts::kAnsweredRow), Style::Bold, false);
  ++row;
  for (std::size_t r = 0; r <= choices; ++r) {
    sheet.text(row, CountColumn(r), Utf8FromCp932(texts::kCountHeader), Style::Bold);
    sheet.text(row, static_cast<std::uint16_t>(CountColumn(r) + 1), Utf8FromCp932(texts::kShareHeader), Style::Bold);
  }
  sheet.text(row, CountColumn(choices + 1), Utf8FromCp932(texts::kCountHeader), Style::Bold);
  for (std::size_t f = 0; f < folders.folders.size(); ++f) {
    ++row;
    const tally::QuestionFigures& ours = folders.folders[f].figures.questions[index];
    sheet.text(row, kNameColumn, folders.names[f]);
    for (std::size_t r = 0; r < choices; ++r) {
      const tally::RowFigures& figures = folders.total.byFolder[index][r][f];
      sheet.number(row, CountColumn(r), static_cast<double>(figures.count));
      sheet.share(row, static_cast<std::uint16_t>(CountColumn(r) + 1), figures.shareTenths);
    }
    sheet.number(row, CountColumn(choices), static_cast<double>(ours.unanswered));
    sheet.share(row, static_cast<std::uint16_t>(CountColumn(choices) + 1), ours.unansweredShareTenths);
    sheet.number(row, CountColumn(choices + 1), static_cast<double>(ours.answered));
  }
  return row + 1;
}

std::uint32_t WriteFolderAnswerRows(Sheet& sheet, const FolderColumns& folders, std::size_t index, std::uint32_t row) {
  // "回答" a count alone; "無回答" its count and share, its text running on over the share's cell.
  const std::uint16_t unansweredColumn = kFirstFigureColumn + 1;
  WriteNameHeader(sheet, row);
  sheet.text(row, kFirstFigureColumn, Utf8FromCp932(texts::kAnsweredRow), Style::Bold);
  sheet.text(row, unansweredColumn, Utf8FromCp932(tally::UnansweredRow(folders.total.figures.questions[index]).text),
             Style::Bold, false);
  for (std::size_t f = 0; f < folders.folders.size(); ++f) {
    ++row;
    const tally::QuestionFigures& ours = folders.folders[f].figures.questions[index];
    sheet.text(row, kNameColumn, folders.names[f]);
    sheet.number(row, kFirstFigureColumn, static_cast<double>(ours.answered));
    sheet.number(row, unansweredColumn, static_cast<double>(ours.unanswered));
    sheet.share(row, static_cast<std::uint16_t>(unansweredColumn + 1), ours.unansweredShareTenths);
  }
  return row + 1;
}

}  // namespace workbook
