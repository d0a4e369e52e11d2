#pragma once
// What leaves the window: the last tally's report, to a printer or a PDF file, and the total of its folder
// with others, the tally as a workbook, and the window's picture, to the clipboard. The window decides what
// is offered and when; a desktop backend shows the dialogs and does the painting. Tests script it.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tally/combined_tally.h"
#include "tally/cross_table.h"
#include "tally/respondent_rows.h"
#include "tally/tally_summary.h"

namespace window {

// The report of a tally that ended without an error box: what it found, and when it ended.
struct TallyReport {
  tally::TallySummary summary;
  std::chrono::system_clock::time_point talliedAt;
  // Cross tables, each on a page of its own after the report; or, with crossesOnly, in its place.
  std::vector<tally::CrossTable> crosses = {};
  bool crossesOnly = false;
};

// The total of the window's folder and others of its survey, for the report that compares them: the folders
// named as the user sees them (UTF-8), the window's own first, and when the last of them was tallied.
struct CombinedReport {
  tally::CombinedTally combined;
  std::vector<std::string> folders;
  std::chrono::system_clock::time_point talliedAt;
};

class CrossTableDialog;

class Outputs {
 public:
  virtual ~Outputs() = default;
  // The print dialog; the report is printed when it is accepted. Printing to a file proposes
  // `proposedPath` (bytes in the file system's encoding), as saving does.
  virtual void print(const TallyReport& report, const std::string& proposedPath) = 0;
  // The save dialog, proposing `proposedPath` (bytes in the file system's encoding). The path chosen, after
  // the dialog's own question about replacing a file that is there, or nothing when the user cancels.
  virtual std::optional<std::string> chooseReportFile(const std::string& proposedPath) = 0;
  // Writes the report as a PDF file, replacing a file there only once the new one is complete. Raises
  // base::FileError when it cannot, leaving a file that was there as it was.
  virtual void writeReportPdf(const std::string& path, const TallyReport& report) = 0;
  // The folders' total, to the print dialog and to a PDF file, as the report is.
  virtual void printCombined(const CombinedReport& report, const std::string& proposedPath) = 0;
  virtual void writeCombinedReportPdf(const std::string& path, const CombinedReport& report) = 0;
  // The same for the tally as an Excel workbook.
  virtual std::optional<std::string> chooseWorkbookFile(const std::string& proposedPath) = 0;
  // Writes the tally as a workbook, its respondents from `rows` (the run's), as the PDF is written.
  virtual void writeWorkbook(const std::string& path, const TallyReport& report, const tally::RespondentRows& rows) = 0;
  // The window as it shows now, as an image on the clipboard.
  virtual void copyWindowPicture() = 0;
  // The cross table dialog, shown until the user closes it.
  virtual void showCrossTables(CrossTableDialog& dialog) = 0;
};

}  // namespace window
