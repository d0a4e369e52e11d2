#pragma once
// Test helper: what leaves the window, recorded instead of printed, saved or copied. The save dialog answers
// from a script (cancelled when none is set); writing the PDF fails when a test says so.
#include <optional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "window/app/outputs.h"

namespace testing_support {

class ScriptedOutputs : public window::Outputs {
 public:
  void print(const window::TallyReport& report, const std::string& proposedPath) override {
    printed.push_back(report);
    printProposed.push_back(proposedPath);
  }
  std::optional<std::string> chooseReportFile(const std::string& proposedPath) override {
    proposed.push_back(proposedPath);
    return chosenPath;
  }
  void writeReportPdf(const std::string& path, const window::TallyReport& report) override {
    if (writeError) throw base::FileError(*writeError);
    written.push_back({path, report});
  }
  void copyWindowPicture() override { ++copies; }

  struct Written {
    std::string path;
    window::TallyReport report;
  };
  std::vector<window::TallyReport> printed;
  std::vector<std::string> printProposed;  // what printing to a file proposed, print by print
  std::vector<std::string> proposed;       // what the save dialog proposed
  std::vector<Written> written;
  int copies = 0;

  std::optional<std::string> chosenPath;      // the save dialog's answer; nothing: cancelled
  std::optional<base::ErrorCode> writeError;  // writing the PDF fails with this
};

}  // namespace testing_support
