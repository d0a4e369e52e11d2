/*
 * Runs poppler's command-line programs on a PDF file and turns what they print into pages, rows
 * and words that a test can compare. Every reader goes through Run, which gives the program's
 * whole output or throws, so a failed tool never looks like an empty document. Split then cuts the
 * output into pages or rows, while PdfWords picks its values out of the lines by pattern. Nothing
 * is kept between calls.
 */
#include "report/pdf_tools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace testing_support {

namespace {

QString PathOf(const std::filesystem::path& pdf) { return QString::fromStdString(pdf.string()); }

std::string Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // The wait ends without success both when the program cannot be started and when it takes longer
  // than 60 seconds. A crash and a non-zero exit code are failures too.
  if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    throw std::runtime_error(program.toStdString() +
                             " failed (is poppler-utils installed?): " + process.readAllStandardError().toStdString());
  }
  return process.readAllStandardOutput().toStdString();
}

// Keeps empty parts, also the one after a final separator: "a,b," split at the comma gives "a",
// "b" and "". Empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1) {
    parts.push_back(text.substr(start, end - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

std::vector<std::string> PdfPageTexts(const std::filesystem::path& pdf) {
  std::vector<std::string> pages = Split(Run("pdftotext", {"-layout", "-enc", "UTF-8", PathOf(pdf), "-"}), '\f');
  if (!pages.empty() && pages.back().empty()) pages.pop_back();  // after the last page's form feed
  return pages;
}

std::vector<std::string> PdfFontRows(const std::filesystem::path& pdf) {
  std::vector<std::string> rows = Split(Run("pdffonts", {PathOf(pdf)}), '\n');
  // The min keeps the range inside the list when fewer than two rows were printed.
  rows.erase(rows.begin(), rows.begin() + std::min<std::size_t>(2, rows.size()));  // the header and its rule
  std::erase(rows, std::string());
  return rows;
}

std::vector<PdfWord> PdfWords(const std::filesystem::path& pdf) {
  const QString html = QString::fromStdString(Run("pdftotext", {"-bbox", "-enc", "UTF-8", PathOf(pdf), "-"}));
  static const QRegularExpression kPage(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
  static const QRegularExpression kWord(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<PdfWord> words;
  // Holds the current page's number and size. Each word starts as a copy of it, and the number
  // goes from 0 to 1 at the first page line.
  PdfWord page;
  for (const QString& line : html.split(QLatin1Char('\n'))) {
    if (const QRegularExpressionMatch m = kPage.match(line); m.hasMatch()) {
      ++page.page;
      page.pageWidth = m.captured(1).toDouble();
      page.pageHeight = m.captured(2).toDouble();
    } else if (const QRegularExpressionMatch w = kWord.match(line); w.hasMatch()) {
      PdfWord word = page;
      word.xMin = w.captured(1).toDouble();
      word.yMin = w.captured(2).toDouble();
      word.xMax = w.captured(3).toDouble();
      word.yMax = w.captured(4).toDouble();
      word.text = w.captured(5).toStdString();
      words.push_back(word);
    }
  }
  return words;
}

std::string WithoutSpaces(const std::string& utf8) {
  QString text = QString::fromStdString(utf8);
  text.remove(QRegularExpression(QStringLiteral("\\s")));
  return text.toStdString();
}

}  // namespace testing_support
