#pragma once
// Test helper: what poppler's tools (Debian's poppler-utils) read from a PDF file.
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// The text of each page, laid out as on the page (pdftotext -layout), in UTF-8.
std::vector<std::string> PdfPageTexts(const std::filesystem::path& pdf);

// The fonts table (pdffonts): one row per font, without the header.
std::vector<std::string> PdfFontRows(const std::filesystem::path& pdf);

// Each word's box in points, with its page's size (pdftotext -bbox).
struct PdfWord {
  int page = 0;  // from 1
  double pageWidth = 0, pageHeight = 0;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  std::string text;
};
std::vector<PdfWord> PdfWords(const std::filesystem::path& pdf);

// The text without its white space, so that words match however the extraction spaced or broke them.
std::string WithoutSpaces(const std::string& utf8);

}  // namespace testing_support
