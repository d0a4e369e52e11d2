#include "window/app/combine_folders.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/disk_name.h"
#include "base/errors.h"
#include "base/file_name_text.h"
#include "base/folder.h"
#include "tally/counted_in_total.h"
#include "tally/folder_tally.h"
#include "tally/summed_folders.h"
#include "tally/total_part.h"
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
struct PickedFolder {
  base::DiskName name;
  tally::ResultFigures figures;
  survey::SurveyFolder folder;
};

// The folder's data folder as it is now; none where it cannot be opened (its tally then tells why).
std::optional<base::FolderIdentity> DataFolderIdentity(const survey::SurveyFolder& folder) {
  std::optional<base::FolderIdentity> identity;
  if (base::ErrorMessageOf([&] { identity = folder.openData()->identity(); })) return std::nullopt;
  return identity;
}

// The picked folder tallied, and its part in the total; none when its data folder is one the total holds
// (the window's own, or one picked twice, by any name or link), which the total takes once: counted twice,
// its respondents would be. Nothing of such a folder is written again. Its answer files that are hard links
// to those of a folder before count once too (see tally::TakeIntoTotal).
std::optional<PickedFolder> TallyPicked(const std::string& picked, tally::CountedInTotal& counted) {
  std::optional<survey::SurveyFolder> folder;
  if (const auto failed = base::ErrorMessageOf([&] { folder = survey::OpenStartFolder(picked); })) {
    throw base::AppError(base::Fill(texts::kCombineNotOpened, {base::FileNameForWindow(LastPart(picked))}) + '\r' +
                         *failed);
  }
  if (const auto data = DataFolderIdentity(*folder); data && counted.holdsFolder(*data)) return std::nullopt;
  const base::DiskName name = FolderName(*folder, picked);
  base::Bytes failedFile;
  std::optional<tally::TotalPart> part;
  if (const auto failed = base::ErrorMessageOf([&] {
        tally::RespondentRows rows;  // the summary's answers keep what they need of them
        tally::FilesRead read;
        tally::TallyOutcome tallied = tally::TallyFolder(*folder, rows, &failedFile, &read);
        part = tally::TakeIntoTotal(counted, *folder, std::move(tallied.figures), nullptr, read, &failedFile);
      })) {
    throw base::AppError(base::Fill(texts::kCombineStopped, {base::FileNameForWindow(name),
                                                             base::FileNameForWindow(base::DiskName(failedFile))}) +
                         '\r' + *failed);
  }
  if (!part) return std::nullopt;
  return PickedFolder{name, std::move(part->figures), std::move(*folder)};
}

}  // namespace

void CombineWithOtherFolders(const tally::ResultDocument& own, const survey::SurveyFolder& ownFolder,
                             const tally::ReadLedger* ownFiles, Outputs& outputs, toolkit::Dialogs& dialogs,
                             const base::Bytes& proposedPath) {
  const std::vector<std::string> picked = dialogs.chooseFolders(ParentFolder(ownFolder));
  if (picked.empty()) return;

  std::vector<base::DiskName> names{FolderName(ownFolder, ".")};
  std::vector<tally::ResultFigures> summaries{own.figures};
  TalliedFolders folders{ownFolder};  // whose files the total's report must not replace
  tally::CountedInTotal counted;
  if (ownFiles != nullptr) {
    counted.add(ownFiles->filesRead());
  } else if (const auto data = DataFolderIdentity(ownFolder)) {
    counted.add({*data, {}});
  }
  for (const std::string& folder : picked) {
    std::optional<PickedFolder> tallied = TallyPicked(folder, counted);
    if (!tallied) continue;
    names.push_back(std::move(tallied->name));
    summaries.push_back(std::move(tallied->figures));
    folders.push_back(std::move(tallied->folder));
  }
  const std::chrono::system_clock::time_point talliedAt = std::chrono::system_clock::now();
  if (const auto different = tally::FirstDifferentSurvey(summaries)) {
    throw base::AppError(base::Fill(texts::kCombineOtherSurvey, {base::FileNameForWindow(names[*different])}));
  }

  std::vector<std::string> shownNames;
  for (const base::DiskName& name : names) shownNames.push_back(base::Utf8FromFileName(name.bytes()));
  std::vector<tally::ResultDocument> tallies;
  for (tally::ResultFigures& summary : summaries) tallies.push_back({std::move(summary), talliedAt});
  const tally::ResultDocument report = tally::TotalDocument(std::move(tallies), shownNames);

  enum Answer : std::size_t { kPrint, kSavePdf, kCancel };
  const std::vector<base::Bytes> buttons{base::Bytes(texts::kCombinePrintButton),
                                         base::Bytes(texts::kCombineSavePdfButton),
                                         base::Bytes(texts::kCombineCancelButton)};
  switch (dialogs.ask(base::Bytes(texts::kCombineQuestion), buttons)) {
    case kPrint:
      outputs.print(report, proposedPath);
      return;
    case kSavePdf:
      SaveReportAsPdf(outputs, dialogs, report, folders, proposedPath, kCombinedReportSaving);
      return;
    default:
      return;
  }
}

}  // namespace window
