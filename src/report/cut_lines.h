#pragma once
// A text of any length laid out in at most so many lines: one longer is cut at its last line, which says how
// many characters were left out ("（以下12,345文字省略）"). Only the text's first characters are laid out, so
// that one of megabytes is cut at once. Every text the report takes from a survey, its answers or its folders
// goes through here, so that none of them runs on over pages.
#include <QString>
#include <cstddef>
#include <string_view>
#include <vector>

#include "report/report_lines.h"
#include "report/typography.h"

namespace report {

// The lines of a text in `style` that fit on a page of `pageHeight` below a line of its heading (the heading
// itself, or the "continued" line); at least two, for a line of the text and its cut note.
std::size_t LinesPerPage(const Typography& type, TextStyle style, qreal pageHeight);

// The text (CP932 bytes, or Unicode) wrapped within `width` as Typography::wrap does, in at most `most` lines
// (at least two).
std::vector<QString> WrapCut(const Typography& type, std::string_view cp932, TextStyle style, qreal width,
                             std::size_t most);
std::vector<QString> WrapCut(const Typography& type, const QString& text, TextStyle style, qreal width,
                             std::size_t most);

// The same as lines that start at x.
std::vector<Line> CutTextLines(const Typography& type, std::string_view cp932, TextStyle style, qreal x, qreal width,
                               std::size_t most);
std::vector<Line> CutTextLines(const Typography& type, const QString& text, TextStyle style, qreal x, qreal width,
                               std::size_t most);

}  // namespace report
