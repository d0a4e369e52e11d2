#pragma once
// What leaves the window: the last document's report, to a printer or a PDF file (a folder's tally, the
// total of its folder with others, or cross tables alone alike), the tally as a workbook, and the window's
// picture, to the clipboard. The window decides what is offered and when; a desktop backend shows the
// dialogs and does the painting. Tests script it.
#include <functional>
#include <optional>
#include <string>

#include "survey/survey.h"
#include "survey/survey_folder.h"
#include "tally/respondent_rows.h"
#include "tally/result_document.h"

namespace window {

class CrossTableDialog;

class Outputs {
 public:
  virtual ~Outputs() = default;
  // The print dialog; the document's report is printed when it is accepted. Printing to a file proposes
  // `proposedPath` (bytes in the file system's encoding), as saving does.
  virtual void print(const tally::ResultDocument& document, const std::string& proposedPath) = 0;
  // The save dialog, proposing `proposedPath` (bytes in the file system's encoding). The path chosen, after
  // the dialog's own question about replacing a file that is there, or nothing when the user cancels.
  virtual std::optional<std::string> chooseReportFile(const std::string& proposedPath) = 0;
  // Writes the document's report as a PDF file, replacing a file there only once the new one is complete.
  // Raises base::FileError when it cannot, leaving a file that was there as it was.
  virtual void writeReportPdf(const std::string& path, const tally::ResultDocument& document) = 0;
  // The same for the tally as an Excel workbook.
  virtual std::optional<std::string> chooseWorkbookFile(const std::string& proposedPath) = 0;
  // Writes the tally as a workbook, its respondents from `rows` (the run's), as the PDF is written.
  virtual void writeWorkbook(const std::string& path, const tally::ResultDocument& document,
                             const tally::RespondentRows& rows) = 0;
  // The window as it shows now, as an image on the clipboard.
  virtual void copyWindowPicture() = 0;
  // The cross table dialog, shown until the user closes it.
  virtual void showCrossTables(CrossTableDialog& dialog) = 0;
  // Serves the survey on the school network, for pupils' own devices, with the dialog that shows its address
  // until the user ends it; the window stays usable meanwhile, and `ended` is called once serving ends.
  // Returns false when a serving already under way was brought to the front instead (`ended` is dropped).
  // Raises base::AppError when serving cannot start.
  virtual bool serveAnswers(const survey::SurveyFolder& folder, const survey::Survey& survey,
                            std::function<void()> ended) = 0;
};

}  // namespace window
