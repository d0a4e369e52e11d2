#include "window/app/combine_folders.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/disk_name.h"
#include "base/errors.h"
#include "base/file_name_text.h"
#include "base/folder.h"
#include "tally/combined_tally.h"
#include "tally/folder_tally.h"
#include "window/app/report_saving.h"
#include "window/app/window_texts.h"

namespace window {

namespace {

namespace fs = std::filesystem;

// A path without a trailing slash, so that its last part is the folder's own name.
fs::path WithoutTrailingSlash(const std::string& path) {
  fs::path whole = fs::path(path).lexically_normal();
  return whole.has_filename() ? whole : whole.parent_path();
}

// The folder that holds the window's folder: where its sister folders are. None known without a path.
std::string ParentFolder(const survey::SurveyFolder& folder) {
  const base::Bytes& path = folder.start().path();
  return path.empty() ? std::string() : WithoutTrailingSlash(path).parent_path().string();
}

base::DiskName LastPart(const std::string& path) {
  return base::DiskName(WithoutTrailingSlash(path).filename().string());
}

// The start folder's own name on disk (a data folder picked stands for the folder that holds it); the last
// part of `picked` where the folder knows no path.
base::DiskName FolderName(const survey::SurveyFolder& folder, const std::string& picked) {
  const base::Bytes& path = folder.start().path();
  return LastPart(path.empty() ? picked : path);
}

// A folder of the total: its name and what its tally found.
struct TalliedFolder {
  base::DiskName name;
  tally::TallySummary summary;
  survey::SurveyFolder folder;
};

// "フォルダー「name" and what became of it.
base::Bytes AboutFolder(const base::DiskName& folder, const base::Bytes& what) {
  return base::Bytes(texts::kCombineFolderPrefix) + base::FileNameForWindow(folder) + what;
}

// The picked folder tallied; none when it is one of the folders `counted` already (the window's own, or one
// picked twice), which the total takes once: counted twice, its respondents would be. Nothing of such a
// folder is written again.
std::optional<TalliedFolder> TallyPicked(const std::string& picked, std::vector<base::FolderIdentity>& counted) {
  std::optional<survey::SurveyFolder> folder;
  if (const auto failed = base::ErrorMessageOf([&] { folder = survey::OpenStartFolder(picked); })) {
    throw base::AppError(AboutFolder(LastPart(picked), base::Bytes(texts::kCombineNotOpenedSuffix) + '\r' + *failed));
  }
  const base::FolderIdentity identity = folder->start().identity();
  if (std::find(counted.begin(), counted.end(), identity) != counted.end()) return std::nullopt;
  counted.push_back(identity);
  const base::DiskName name = FolderName(*folder, picked);
  base::Bytes failedFile;
  tally::FolderTally tallied;
  if (const auto failed = base::ErrorMessageOf([&] { tallied = tally::TallyFolder(*folder, &failedFile); })) {
    throw base::AppError(AboutFolder(name, base::Bytes(texts::kCombineStoppedMiddle) +
                                               base::FileNameForWindow(base::DiskName(failedFile)) +
                                               base::Bytes(texts::kCombineStoppedSuffix) + '\r' + *failed));
  }
  return TalliedFolder{name, std::move(tallied.summary), std::move(*folder)};
}

}  // namespace

void CombineWithOtherFolders(const TallyReport& own, const survey::SurveyFolder& ownFolder, Outputs& outputs,
                             toolkit::Dialogs& dialogs, const base::Bytes& proposedPath) {
  const std::vector<std::string> picked = dialogs.chooseFolders(ParentFolder(ownFolder));
  if (picked.empty()) return;

  std::vector<base::DiskName> names{FolderName(ownFolder, ".")};
  std::vector<tally::TallySummary> summaries{own.summary};
  std::vector<base::FolderIdentity> counted{ownFolder.start().identity()};
  TalliedFolders folders{ownFolder};  // whose files the total's report must not replace
  for (const std::string& folder : picked) {
    std::optional<TalliedFolder> tallied = TallyPicked(folder, counted);
    if (!tallied) continue;
    names.push_back(std::move(tallied->name));
    summaries.push_back(std::move(tallied->summary));
    folders.push_back(std::move(tallied->folder));
  }
  const std::chrono::system_clock::time_point talliedAt = std::chrono::system_clock::now();
  if (const auto different = tally::FirstDifferentSurvey(summaries)) {
    throw base::AppError(AboutFolder(names[*different], base::Bytes(texts::kCombineOtherSurveySuffix)));
  }

  CombinedReport report{tally::CombineTallies(summaries), {}, talliedAt};
  for (const base::DiskName& name : names) report.folders.push_back(base::Utf8FromFileName(name.bytes()));

  enum Answer : std::size_t { kPrint, kSavePdf, kCancel };
  const std::vector<base::Bytes> buttons{base::Bytes(texts::kCombinePrintButton),
                                         base::Bytes(texts::kCombineSavePdfButton),
                                         base::Bytes(texts::kCombineCancelButton)};
  switch (dialogs.ask(base::Bytes(texts::kCombineQuestion), buttons)) {
    case kPrint:
      outputs.printCombined(report, proposedPath);
      return;
    case kSavePdf:
      SaveReportAsPdf(outputs, dialogs, report, folders, proposedPath, texts::kCombineSavedPrefix);
      return;
    default:
      return;
  }
}

}  // namespace window
