#pragma once
// The summary of a tally laid out as the report's blocks, for a page of a given width: the head (title,
// description, respondents, date and time of the tally), then each question with its number and wording
// ("（複数回答）" after a several-choice question's), and its choice rows (text, count, share and a bar)
// with its "無回答" row and its base ("回答 7人　無回答 1人"), or its free-text answers counted (each entry's
// text and "N人"). A title, description, wording, choice or answer longer than a page of `pageHeight` is cut at
// its foot, with a note of how many characters were left out.
#include <QDateTime>
#include <vector>

#include "report/report_lines.h"
#include "report/typography.h"
#include "tally/result_figures.h"

namespace report {

std::vector<Block> LayOutBlocks(const tally::ResultFigures& summary, const QDateTime& talliedAt, const Typography& type,
                                qreal width, qreal pageHeight);

}  // namespace report
