// The sheet "集計": what the window's panels and the report show, as numbers a spreadsheet can take on.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/cp932.h"
#include "base/errors.h"
#include "tally/bar_colors.h"
#include "tally/figures.h"
#include "tally/share_base.h"
#include "tally/summed_folders.h"
#include "workbook/sheets.h"
#include "workbook/workbook_texts.h"

namespace workbook {

namespace {

using Style = Sheet::Style;
using base::Utf8FromCp932;

constexpr std::uint16_t kTextColumn = 0;
constexpr std::uint16_t kCountColumn = 1;        // its share in the column after it
constexpr std::uint16_t kFirstFolderColumn = 3;  // each folder's count, then its share, after the total's
constexpr std::uint16_t kFolderColumns = 2;
constexpr std::uint32_t kHeadingRow = 4;  // the total's heading and the folders' names over their figures
constexpr std::uint32_t kFirstQuestionRow = 5;
// The chart's size in rows of the default height (20 pixels), at least this many so that its bars read.
constexpr std::uint32_t kRowPixels = 20;
constexpr std::uint32_t kFewestChartRows = 6;
constexpr double kLibraryChartHeight = 288;           // pixels; the chart is scaled to its rows
constexpr std::size_t kLastColumn = LXW_COL_MAX - 1;  // 0-based
// The columns a chart reaches over: the library's 480 pixels over columns of the default 64.
constexpr std::size_t kChartColumns = 8;

lxw_color_t ColorOf(int row) {
  const tally::BarColor& color = tally::BarColorOf(row);
  return (static_cast<lxw_color_t>(color.red) << 16) | (static_cast<lxw_color_t>(color.green) << 8) | color.blue;
}

std::uint16_t FolderCountColumn(std::size_t folder) {
  return static_cast<std::uint16_t>(kFirstFolderColumn + kFolderColumns * folder);
}

// The chart stands one column to the right of the last figures.
std::uint16_t ChartColumn(const FolderColumns* folders) {
  return static_cast<std::uint16_t>(FolderCountColumn(folders == nullptr ? 0 : folders->folders.size()) + 1);
}

// A bar for each choice row from `first` to `last`, row 1 on top, each in its bar's colour.
void AddChart(XlsxDocument& document, Sheet& sheet, const std::string& sheetName,
              const tally::QuestionFigures& question, std::uint32_t first, std::uint32_t last, std::uint32_t rows,
              std::uint16_t column) {
  lxw_chart* chart = workbook_add_chart(document.workbook(), LXW_CHART_BAR);
  if (chart == nullptr) base::ThrowErrno(ENOMEM);
  lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
  if (series == nullptr) base::ThrowErrno(ENOMEM);
  chart_series_set_categories(series, sheetName.c_str(), first, kTextColumn, last, kTextColumn);
  chart_series_set_values(series, sheetName.c_str(), first, kCountColumn, last, kCountColumn);

  std::vector<lxw_chart_fill> fills(question.rows.size());
  std::vector<lxw_chart_point> points(question.rows.size());
  std::vector<lxw_chart_point*> pointers;
  for (std::size_t i = 0; i < question.rows.size(); ++i) {
    fills[i].color = ColorOf(question.rows[i].row);
    points[i].fill = &fills[i];
    pointers.push_back(&points[i]);
  }
  pointers.push_back(nullptr);
  Check(chart_series_set_points(series, pointers.data()));

  chart_title_off(chart);
  chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
  chart_axis_set_reverse(chart->y_axis);  // a bar chart's categories (its y axis) run upwards otherwise
  chart_axis_set_min(chart->x_axis, 0);
  lxw_chart_font font{};
  font.name = const_cast<char*>(document.fontName().c_str());
  chart_axis_set_num_font(chart->x_axis, &font);
  chart_axis_set_num_font(chart->y_axis, &font);

  lxw_chart_options options{};
  options.x_scale = 1;
  options.y_scale = static_cast<double>(rows * kRowPixels) / kLibraryChartHeight;
  Check(worksheet_insert_chart_opt(sheet.worksheet(), first - 1, column, chart, &options));
}

// Whether every folder's figures and the charts after them fit beside the total's within the sheet's columns:
// a chart starts one column after the last folder's share and reaches into its kChartColumns-th column.
bool FitBeside(const FolderColumns& folders) {
  return kFirstFolderColumn + kFolderColumns * folders.folders.size() + kChartColumns <= kLastColumn;
}

void WriteFigures(Sheet& sheet, std::uint32_t row, std::uint16_t countColumn, std::int64_t count,
                  std::int64_t shareTenths) {
  sheet.number(row, countColumn, static_cast<double>(count));
  sheet.share(row, static_cast<std::uint16_t>(countColumn + 1), shareTenths);
}

// Question `index` of the summary, its rows from `row`; returns the row after its block.
std::uint32_t WriteChoiceQuestion(XlsxDocument& document, Sheet& sheet, const std::string& sheetName,
                                  const tally::ResultFigures& summary, std::size_t index, std::uint32_t row,
                                  const FolderColumns* folders) {
  const tally::QuestionFigures& question = summary.questions[index];
  const std::size_t folderCount = folders == nullptr ? 0 : folders->folders.size();
  for (std::size_t f = 0; f <= folderCount; ++f) {
    const std::uint16_t column = f == 0 ? kCountColumn : FolderCountColumn(f - 1);
    sheet.text(row, column, Utf8FromCp932(texts::kCountHeader), Style::Bold);
    sheet.text(row, static_cast<std::uint16_t>(column + 1), Utf8FromCp932(texts::kShareHeader), Style::Bold);
  }
  const std::uint32_t firstChoice = row + 1;
  for (std::size_t r = 0; r < question.rows.size(); ++r) {
    const tally::ChoiceRow& choice = question.rows[r];
    ++row;
    sheet.text(row, kTextColumn, Utf8FromCp932(choice.text));
    WriteFigures(sheet, row, kCountColumn, choice.count, choice.shareTenths);
    for (std::size_t f = 0; f < folderCount; ++f) {
      const tally::RowFigures& figures = folders->total.byFolder[index][r][f];
      WriteFigures(sheet, row, FolderCountColumn(f), figures.count, figures.shareTenths);
    }
  }
  const std::uint32_t lastChoice = row;
  ++row;
  const tally::ChoiceRow unanswered = tally::UnansweredRow(question);
  sheet.text(row, kTextColumn, Utf8FromCp932(unanswered.text));
  WriteFigures(sheet, row, kCountColumn, unanswered.count, unanswered.shareTenths);
  for (std::size_t f = 0; f < folderCount; ++f) {
    const tally::QuestionFigures& ours = folders->folders[f].figures.questions[index];
    WriteFigures(sheet, row, FolderCountColumn(f), ours.unanswered, ours.unansweredShareTenths);
  }
  ++row;
  sheet.text(row, kTextColumn, Utf8FromCp932(texts::kAnsweredRow));
  sheet.number(row, kCountColumn, static_cast<double>(question.answered));
  for (std::size_t f = 0; f < folderCount; ++f) {
    const tally::QuestionFigures& ours = folders->folders[f].figures.questions[index];
    sheet.number(row, FolderCountColumn(f), static_cast<double>(ours.answered));
  }

  const std::uint32_t chartRows = std::max(row - firstChoice + 2, kFewestChartRows);
  if (!question.rows.empty())
    AddChart(document, sheet, sheetName, question, firstChoice, lastChoice, chartRows, ChartColumn(folders));
  return std::max(row + 1, firstChoice - 1 + chartRows);
}

// Over the figures: the total's heading, and each folder's name over its own when they stand `beside` it.
void WriteFolderHeadings(Sheet& sheet, const FolderColumns& folders, bool beside) {
  sheet.text(kHeadingRow, kCountColumn, Utf8FromCp932(tally::CombinedHeadingText(folders.folders.size())), Style::Bold,
             false);
  for (std::size_t f = 0; beside && f < folders.folders.size(); ++f)
    sheet.text(kHeadingRow, FolderCountColumn(f), folders.names[f], Style::Bold, false);
}

}  // namespace

void WriteSummarySheet(XlsxDocument& document, const tally::ResultFigures& summary,
                       std::chrono::system_clock::time_point talliedAt, std::string_view sheetName,
                       const FolderColumns* folders) {
  // The folders' figures stand beside the total's where they and the charts fit in the sheet's columns;
  // more folders have a row each under the total's figures instead.
  const bool beside = folders != nullptr && FitBeside(*folders);
  const FolderColumns* columns = beside ? folders : nullptr;
  const FolderColumns* rows = beside ? nullptr : folders;
  const std::string name(sheetName);
  Sheet sheet = document.addSheet(name);
  // The title and the description run on over the empty cells beside them rather than widen a column.
  sheet.text(0, kTextColumn, Utf8FromCp932(summary.title), Style::Title, false);
  sheet.text(1, kTextColumn, Utf8FromCp932(summary.description), Style::Plain, false);
  sheet.text(2, kTextColumn, Utf8FromCp932(texts::kRespondentsLabel), Style::Bold);
  sheet.number(2, kCountColumn, static_cast<double>(summary.respondents));
  // Rows go out in order: each folder's respondents beside the total's now.
  for (std::size_t f = 0; columns != nullptr && f < columns->folders.size(); ++f)
    sheet.number(2, FolderCountColumn(f), static_cast<double>(columns->folders[f].figures.respondents));
  sheet.text(3, kTextColumn, Utf8FromCp932(texts::kTalliedAtLabel), Style::Bold);
  sheet.time(3, kCountColumn, talliedAt);
  if (folders != nullptr) WriteFolderHeadings(sheet, *folders, beside);

  std::uint32_t row = kFirstQuestionRow;
  if (rows != nullptr) row = WriteFolderRespondentRows(sheet, *rows, row) + 1;
  for (std::size_t index = 0; index < summary.questions.size(); ++index) {
    const tally::QuestionFigures& question = summary.questions[index];
    sheet.text(row, kTextColumn, Utf8FromCp932(tally::QuestionNumberText(question.number)), Style::Bold);
    sheet.text(row, kCountColumn, Utf8FromCp932(question.wording), Style::Bold, false);
    ++row;
    if (!tally::IsChoiceQuestion(question)) {
      // Its base: those who answered it, then those who did not, with their share.
      sheet.text(row, kTextColumn, Utf8FromCp932(texts::kAnsweredRow));
      sheet.number(row, kCountColumn, static_cast<double>(question.answered));
      for (std::size_t f = 0; columns != nullptr && f < columns->folders.size(); ++f) {
        const tally::QuestionFigures& ours = columns->folders[f].figures.questions[index];
        sheet.number(row, FolderCountColumn(f), static_cast<double>(ours.answered));
      }
      ++row;
      const tally::ChoiceRow unanswered = tally::UnansweredRow(question);
      sheet.text(row, kTextColumn, Utf8FromCp932(unanswered.text));
      WriteFigures(sheet, row, kCountColumn, unanswered.count, unanswered.shareTenths);
      for (std::size_t f = 0; columns != nullptr && f < columns->folders.size(); ++f) {
        const tally::QuestionFigures& ours = columns->folders[f].figures.questions[index];
        WriteFigures(sheet, row, FolderCountColumn(f), ours.unanswered, ours.unansweredShareTenths);
      }
      ++row;
      if (rows != nullptr) row = WriteFolderAnswerRows(sheet, *rows, index, row + 1);
    } else {
      row = WriteChoiceQuestion(document, sheet, name, summary, index, row, columns);
      if (rows != nullptr) row = WriteFolderChoiceRows(sheet, *rows, index, row + 1);
    }
    ++row;  // a free row between questions
  }
  sheet.fitColumns();
}

}  // namespace workbook
