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
#include "workbook/sheets.h"
#include "workbook/workbook_texts.h"

namespace workbook {

namespace {

using Style = Sheet::Style;
using base::Utf8FromCp932;

constexpr std::uint16_t kTextColumn = 0;
constexpr std::uint16_t kCountColumn = 1;
constexpr std::uint16_t kShareColumn = 2;
constexpr std::uint16_t kChartColumn = 4;  // one column left free after the figures
constexpr std::uint32_t kFirstQuestionRow = 5;
// The chart's size in rows of the default height (20 pixels), at least this many so that its bars read.
constexpr std::uint32_t kRowPixels = 20;
constexpr std::uint32_t kFewestChartRows = 6;
constexpr double kLibraryChartHeight = 288;  // pixels; the chart is scaled to its rows

lxw_color_t ColorOf(int row) {
  const tally::BarColor& color = tally::BarColorOf(row);
  return (static_cast<lxw_color_t>(color.red) << 16) | (static_cast<lxw_color_t>(color.green) << 8) | color.blue;
}

// A bar for each choice row from `first` to `last`, row 1 on top, each in its bar's colour.
void AddChart(XlsxDocument& document, Sheet& sheet, std::string_view sheetName, const tally::QuestionSummary& question,
              std::uint32_t first, std::uint32_t last, std::uint32_t rows) {
  lxw_chart* chart = workbook_add_chart(document.workbook(), LXW_CHART_BAR);
  if (chart == nullptr) base::ThrowErrno(ENOMEM);
  lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
  if (series == nullptr) base::ThrowErrno(ENOMEM);
  const base::Bytes name = Utf8FromCp932(sheetName);
  chart_series_set_categories(series, name.c_str(), first, kTextColumn, last, kTextColumn);
  chart_series_set_values(series, name.c_str(), first, kCountColumn, last, kCountColumn);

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
  Check(worksheet_insert_chart_opt(sheet.worksheet(), first - 1, kChartColumn, chart, &options));
}

// A choice question's rows from `row`; returns the row after its block.
std::uint32_t WriteChoiceQuestion(XlsxDocument& document, Sheet& sheet, const tally::QuestionSummary& question,
                                  std::uint32_t row) {
  sheet.text(row, kCountColumn, Utf8FromCp932(texts::kCountHeader), Style::Bold);
  sheet.text(row, kShareColumn, Utf8FromCp932(texts::kShareHeader), Style::Bold);
  const std::uint32_t firstChoice = row + 1;
  for (const tally::ChoiceRowSummary& choice : question.rows) {
    ++row;
    sheet.text(row, kTextColumn, Utf8FromCp932(choice.text));
    sheet.number(row, kCountColumn, static_cast<double>(choice.count));
    sheet.share(row, kShareColumn, choice.shareTenths);
  }
  const std::uint32_t lastChoice = row;
  ++row;
  const tally::ChoiceRowSummary unanswered = tally::UnansweredRow(question);
  sheet.text(row, kTextColumn, Utf8FromCp932(unanswered.text));
  sheet.number(row, kCountColumn, static_cast<double>(unanswered.count));
  sheet.share(row, kShareColumn, unanswered.shareTenths);
  ++row;
  sheet.text(row, kTextColumn, Utf8FromCp932(texts::kAnsweredRow));
  sheet.number(row, kCountColumn, static_cast<double>(question.answered));

  const std::uint32_t chartRows = std::max(row - firstChoice + 2, kFewestChartRows);
  if (!question.rows.empty())
    AddChart(document, sheet, texts::kSummarySheetName, question, firstChoice, lastChoice, chartRows);
  return std::max(row + 1, firstChoice - 1 + chartRows);
}

}  // namespace

void WriteSummarySheet(XlsxDocument& document, const WorkbookTally& tally) {
  Sheet sheet = document.addSheet(base::Bytes(texts::kSummarySheetName));
  const tally::TallySummary& summary = tally.summary;
  // The title and the description run on over the empty cells beside them rather than widen a column.
  sheet.text(0, kTextColumn, Utf8FromCp932(summary.title), Style::Title, false);
  sheet.text(1, kTextColumn, Utf8FromCp932(summary.description), Style::Plain, false);
  sheet.text(2, kTextColumn, Utf8FromCp932(texts::kRespondentsLabel), Style::Bold);
  sheet.number(2, kCountColumn, static_cast<double>(summary.respondents));
  sheet.text(3, kTextColumn, Utf8FromCp932(texts::kTalliedAtLabel), Style::Bold);
  sheet.time(3, kCountColumn, tally.talliedAt);

  std::uint32_t row = kFirstQuestionRow;
  for (const tally::QuestionSummary& question : summary.questions) {
    sheet.text(row, kTextColumn, Utf8FromCp932(tally::QuestionNumberText(question.number)), Style::Bold);
    sheet.text(row, kCountColumn, Utf8FromCp932(question.wording), Style::Bold, false);
    ++row;
    if (question.kind == survey::QuestionKind::FreeText) {
      sheet.text(row, kTextColumn, Utf8FromCp932(texts::kAnsweredRow));
      sheet.number(row, kCountColumn, static_cast<double>(question.answers.size()));
      ++row;
    } else {
      row = WriteChoiceQuestion(document, sheet, question, row);
    }
    ++row;  // a free row between questions
  }
  sheet.fitColumns();
}

}  // namespace workbook
