#include "report/cut_lines.h"

#include <algorithm>
#include <iterator>

#include "base/text.h"
#include "qt_text/cp932_text.h"
#include "qt_text/sentence_text.h"
#include "report/report_texts.h"

namespace report {

namespace {

using qt_text::FromCp932;

// At most this many characters of a text are laid out per line it may take: more than a line of the
// narrowest characters holds, so that a text cut here is longer than its lines all the same.
constexpr std::size_t kMostCharsPerLine = 256;

// "12,345"
QString GroupedDigits(std::size_t number) {
  QString digits = QString::number(number);
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
  return digits;
}

// A text's first characters, up to `most`, and how many characters follow them.
struct TextStart {
  QString text;
  std::size_t charsAfter = 0;
};

TextStart StartOf(std::string_view cp932, std::size_t most) {
  std::size_t end = 0;
  for (std::size_t chars = 0; end < cp932.size() && chars < most; ++chars) end = base::NextCharStart(cp932, end);
  return {FromCp932(cp932.substr(0, end)), base::CharCount(cp932.substr(end))};
}

TextStart StartOf(const QString& text, std::size_t most) {
  qsizetype end = 0;
  for (std::size_t chars = 0; end < text.size() && chars < most; ++chars) {
    end += text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate() ? 2 : 1;
  }
  const QStringView rest = QStringView(text).sliced(end);
  std::size_t after = 0;
  for (qsizetype at = 0; at < rest.size(); ++at) {
    if (!rest[at].isLowSurrogate() || at == 0 || !rest[at - 1].isHighSurrogate()) ++after;
  }
  return {text.first(end), after};
}

std::size_t CharsOf(const QString& text) { return StartOf(text, 0).charsAfter; }

std::vector<QString> WrapStart(const Typography& type, const TextStart& start, TextStyle style, qreal width,
                               std::size_t most) {
  most = std::max<std::size_t>(2, most);
  std::vector<QString> lines = type.wrap(start.text, style, width);
  if (lines.size() <= most && start.charsAfter == 0) return lines;
  // The note takes the lines it needs in a narrow column (a cell of a table), at most all but one; its
  // number is that of every character of the lines it replaces.
  const auto note = [&](std::size_t leftOut) {
    return type.wrap(qt_text::FromCp932Filled(texts::kCut, {GroupedDigits(leftOut)}), style, width);
  };
  std::size_t kept = std::min(lines.size(), most - 1);
  for (;;) {
    std::size_t leftOut = start.charsAfter;
    for (std::size_t i = kept; i < lines.size(); ++i) leftOut += CharsOf(lines[i]);
    std::vector<QString> parts = note(leftOut);
    const std::size_t noteLines = std::min(parts.size(), most - 1);
    if (kept + noteLines <= most || kept == 1) {
      lines.resize(kept);
      std::move(parts.begin(), parts.end(), std::back_inserter(lines));
      return lines;
    }
    kept = std::max<std::size_t>(1, most - noteLines);
  }
}

std::vector<Line> AsLines(const Typography& type, std::vector<QString> parts, TextStyle style, qreal x) {
  std::vector<Line> lines;
  for (QString& part : parts) lines.push_back(TextLine(type, std::move(part), style, x));
  return lines;
}

}  // namespace

std::size_t LinesPerPage(const Typography& type, TextStyle style, qreal pageHeight) {
  const qreal room = pageHeight - type.lineHeight(TextStyle::Heading) - type.mm(std::max(kBodySpace, kItemSpace));
  return std::max<std::size_t>(2, static_cast<std::size_t>(std::max<qreal>(0, room / type.lineHeight(style))));
}

std::vector<QString> WrapCut(const Typography& type, std::string_view cp932, TextStyle style, qreal width,
                             std::size_t most) {
  return WrapStart(type, StartOf(cp932, std::max<std::size_t>(2, most) * kMostCharsPerLine), style, width, most);
}

std::vector<QString> WrapCut(const Typography& type, const QString& text, TextStyle style, qreal width,
                             std::size_t most) {
  return WrapStart(type, StartOf(text, std::max<std::size_t>(2, most) * kMostCharsPerLine), style, width, most);
}

std::vector<Line> CutTextLines(const Typography& type, std::string_view cp932, TextStyle style, qreal x, qreal width,
                               std::size_t most) {
  return AsLines(type, WrapCut(type, cp932, style, width, most), style, x);
}

std::vector<Line> CutTextLines(const Typography& type, const QString& text, TextStyle style, qreal x, qreal width,
                               std::size_t most) {
  return AsLines(type, WrapCut(type, text, style, width, most), style, x);
}

}  // namespace report
