#include "window/app/report_saving.h"

#include <functional>
#include <optional>
#include <string>

#include "base/file_name_text.h"
#include "base/files.h"
#include "window/app/window_texts.h"

namespace window {

void TellSaved(toolkit::Dialogs& dialogs, const std::string& path, std::string_view prefix, std::string_view suffix) {
  const std::size_t slash = path.rfind('/');
  const base::DiskName name(slash == std::string::npos ? path : path.substr(slash + 1));
  dialogs.showDone(base::Bytes(prefix) + base::FileNameForWindow(name) + base::Bytes(suffix));
}

namespace {

void SaveAsPdf(Outputs& outputs, toolkit::Dialogs& dialogs, const base::Bytes& proposedPath,
               std::string_view savedPrefix, const std::function<void(const std::string& path)>& write) {
  const std::optional<std::string> path = outputs.chooseReportFile(proposedPath);
  if (!path) return;
  write(*path);
  TellSaved(dialogs, *path, savedPrefix, texts::kSavedPdfSuffix);
}

}  // namespace

void SaveReportAsPdf(Outputs& outputs, toolkit::Dialogs& dialogs, const TallyReport& report,
                     const base::Bytes& proposedPath, std::string_view savedPrefix) {
  SaveAsPdf(outputs, dialogs, proposedPath, savedPrefix,
            [&](const std::string& path) { outputs.writeReportPdf(path, report); });
}

void SaveReportAsPdf(Outputs& outputs, toolkit::Dialogs& dialogs, const CombinedReport& report,
                     const base::Bytes& proposedPath, std::string_view savedPrefix) {
  SaveAsPdf(outputs, dialogs, proposedPath, savedPrefix,
            [&](const std::string& path) { outputs.writeCombinedReportPdf(path, report); });
}

}  // namespace window
