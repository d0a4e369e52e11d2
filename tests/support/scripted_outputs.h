#pragma once
// Test helper: what leaves the window, recorded instead of printed, saved or copied. The save dialog answers
// from a script (cancelled when none is set); writing the PDF or the workbook fails when a test says so.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "window/app/outputs.h"

namespace testing_support {

class ScriptedOutputs : public window::Outputs {
 public:
  void print(const tally::ResultDocument& report, const std::string& proposedPath) override {
    printed.push_back(report);
    printProposed.push_back(proposedPath);
  }
  std::optional<std::string> chooseReportFile(const std::string& proposedPath) override {
    proposed.push_back(proposedPath);
    return chosenPath;
  }
  void writeReportPdf(const std::string& path, const tally::ResultDocument& report) override {
    if (writeError) throw base::FileError(*writeError);
    written.push_back({path, report});
  }
  std::optional<std::string> chooseWorkbookFile(const std::string& proposedPath) override {
    workbookProposed.push_back(proposedPath);
    return chosenPath;
  }
  void writeWorkbook(const std::string& path, const tally::ResultDocument& report,
                     const tally::RespondentRows& rows) override {
    if (writeError) throw base::FileError(*writeError);
    workbooks.push_back({path, report, rows.rowCount()});
  }
  void copyWindowPicture() override { ++copies; }
  void showCrossTables(window::CrossTableDialog& dialog) override {
    ++crossDialogs;
    if (onCrossTables) onCrossTables(dialog);
  }

  bool serveAnswers(const survey::SurveyFolder&, const survey::Survey& survey, std::function<void()> ended) override {
    if (serveError) throw base::AppError(*serveError);
    if (servingEnded) return false;  // one serving at a time, as the dialog is
    served.push_back(survey);
    servingEnded = std::move(ended);
    return true;
  }
  // Ends the serving under way, as closing its dialog does.
  void endServing() { std::exchange(servingEnded, {})(); }

  std::function<void()> servingEnded;

  struct Written {
    std::string path;
    tally::ResultDocument report;
  };
  std::vector<tally::ResultDocument> printed;
  std::vector<std::string> printProposed;  // what printing to a file proposed, print by print
  std::vector<std::string> proposed;       // what the save dialog proposed
  std::vector<Written> written;
  struct WrittenWorkbook {
    std::string path;
    tally::ResultDocument report;
    std::size_t respondentRows = 0;  // the rows it was handed
  };
  std::vector<std::string> workbookProposed;  // what the workbook's save dialog proposed
  std::vector<WrittenWorkbook> workbooks;
  int copies = 0;
  int crossDialogs = 0;
  // What the user does in the cross table dialog, while it is open.
  std::function<void(window::CrossTableDialog&)> onCrossTables;

  std::vector<survey::Survey> served;     // the surveys served, one per dialog opened
  std::optional<base::Bytes> serveError;  // serving cannot start, with this message

  std::optional<std::string> chosenPath;      // the save dialog's answer; nothing: cancelled
  std::optional<base::ErrorCode> writeError;  // writing the PDF or the workbook fails with this
};

}  // namespace testing_support
