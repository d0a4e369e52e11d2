#include "cli/script_tally.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "base/bytes.h"
#include "base/cp932.h"
#include "base/errors.h"
#include "base/file_name_text.h"
#include "base/folder.h"
#include "cli/cross_option.h"
#include "cli/document_output.h"
#include "cli/message_texts.h"
#include "cli/script_combine.h"
#include "cli/start.h"
#include "cli/start_folder.h"
#include "survey/definition.h"
#include "survey/survey_folder.h"
#include "tally/folder_tally.h"
#include "tally/notice_texts.h"
#include "tally/protected_files.h"
#include "tally/respondent_rows.h"
#include "workbook/workbook.h"

namespace cli {

namespace {

constexpr std::string_view kWorkingDirectory = ".";

// The folder as the window's start folder: a named one as the command line's folder is taken, none as the
// working directory is.
survey::SurveyFolder StartFolder(const std::string* named) {
  if (named == nullptr)
    return survey::SurveyFolder(std::make_shared<const base::Folder>(base::Bytes(kWorkingDirectory)));
  return OpenStartFolder(*named);
}

// The folder as the user sees its name: the one given, or the working directory.
std::string ShownName(const std::string* named) {
  return base::Utf8FromFileName(named != nullptr ? std::string_view(*named) : kWorkingDirectory);
}

// Tallies one folder; the exit code of what became of it (0: all done), which `err` has been told. With
// --combine its summary and the time it was tallied go to `combining`, and it writes no report of its own.
int TallyOne(const CommandLine& line, const std::string* named, std::ostream& out, std::ostream& err,
             const ReportWriter& writeReport, Language language, CombiningFolders& combining) {
  // The folder as the user sees its name, and each failure naming what failed in it.
  const std::string shownName = ShownName(named);
  std::optional<survey::SurveyFolder> folder;
  if (const auto failed = base::ErrorMessageOf([&] { folder = StartFolder(named); })) {
    Tell(err, shownName + ": " + std::string(FolderNotOpenedWords(language)), base::ErrorBoxText(*failed));
    return kExitTallyFailed;
  }
  tally::TallyOutcome tallied;
  auto rows = std::make_unique<tally::RespondentRows>();  // the workbook lists them
  std::chrono::system_clock::time_point talliedAt;
  base::Bytes failedFile;
  tally::FilesRead read;
  const auto failed = base::ErrorMessageOf([&] {
    tallied = tally::TallyFolder(*folder, *rows, &failedFile, line.combine ? &read : nullptr);
    talliedAt = std::chrono::system_clock::now();
  });
  if (failed) {
    Tell(err, shownName + ": " + base::Utf8FromFileName(failedFile), base::ErrorBoxText(*failed));
    return kExitTallyFailed;
  }
  // In the order the window shows its boxes: the definition's after start-up, the tally's after the run.
  if (tallied.definitionSavedAsUtf8) {
    tally::Utf8Files definition;
    definition.add(base::DiskName(std::string(survey::kDefinitionName)));
    Tell(err, shownName, definition.noticeText());
  }
  if (tallied.resultsKept) Tell(err, shownName, base::Bytes(tally::texts::kResultsKept));
  if (tallied.answersSavedAsUtf8.count() > 0) Tell(err, shownName, tallied.answersSavedAsUtf8.noticeText());

  // The survey says only now which questions are choice questions.
  if (const auto number = FirstNotChoiceQuestion(tallied.figures, line.crosses)) {
    err << kProgramName << ": " << shownName << ": " << NotChoiceQuestionText(*number, language) << "\n" << std::flush;
    return kExitWrongStart;
  }
  const tally::ResultDocument document{tallied.figures, talliedAt, CrossTables(tallied.figures, line.crosses)};

  if (line.json) {
    WriteDocumentJson(out, shownName, document);
  } else {
    WriteDocumentText(out, shownName, document);
  }
  out << std::flush;
  // Each file asked for is written, or told of, even when another is not.
  bool written = true;
  if (line.report && !line.combine) {
    written = WriteAskedFile(*line.report, ReportNotWrittenWords(language), err,
                             [&] { writeReport(*line.report, document); });
  }
  if (line.xlsx && !line.combine) {
    const tally::RespondentRows* folderRows = rows.get();
    written = WriteAskedFile(*line.xlsx, WorkbookNotWrittenWords(language), err,
                             [&] { workbook::WriteWorkbook(*line.xlsx, document, std::span(&folderRows, 1)); }) &&
              written;
  }
  // The total's workbook lists every folder's respondents; without it they go now.
  if (line.combine) {
    if (!line.xlsx) rows.reset();
    const auto notTaken = base::ErrorMessageOf([&] {
      combining.add(*folder, read, shownName, std::move(tallied.figures), talliedAt, std::move(rows), &failedFile);
    });
    if (notTaken) {
      Tell(err, shownName + ": " + base::Utf8FromFileName(failedFile), base::ErrorBoxText(*notTaken));
      return kExitTallyFailed;
    }
  }
  return written ? 0 : kExitTallyFailed;
}

// Whether the files asked for may be written: none of them is (or would become) a file that one of the
// folders' tallies reads or writes, or a file of the other. Otherwise `err` is told which one and of what,
// before anything is written.
bool OutputsApart(const CommandLine& line, std::ostream& err, Language language) {
  if (!line.report && !line.xlsx) return true;
  std::vector<std::string> shownNames;
  tally::ProtectedFiles inputs;
  auto add = [&](const std::string* named) {
    // A folder that cannot be opened is told of when its tally comes.
    static_cast<void>(base::ErrorMessageOf([&] {
      const survey::SurveyFolder folder = StartFolder(named);
      shownNames.push_back(base::Utf8FromFileName(named != nullptr ? std::string_view(*named) : kWorkingDirectory));
      inputs.addFolder(folder);
    }));
  };
  if (line.folders.empty()) add(nullptr);
  for (const std::string& folder : line.folders) add(&folder);

  struct Output {
    std::string_view option;
    const std::optional<std::string>& file;
  };
  const Output outputs[] = {{kReportOption, line.report}, {kXlsxOption, line.xlsx}};
  std::vector<std::string_view> taken;  // the options of the outputs, in the order they were taken
  for (const Output& output : outputs) {
    if (!output.file) continue;
    taken.push_back(output.option);
    const auto clash = inputs.take(*output.file);
    if (!clash) continue;
    const std::string other = clash->kind == tally::ProtectedFiles::Kind::Output ? std::string(taken[clash->index])
                                                                                 : shownNames[clash->index];
    err << kProgramName << ": "
        << OutputRefusedText(clash->kind, output.option, base::Utf8FromFileName(*output.file), other, language) << "\n"
        << std::flush;
    return false;
  }
  return true;
}

}  // namespace

bool WriteAskedFile(const std::string& path, std::string_view notWritten, std::ostream& err,
                    const std::function<void()>& write) {
  const auto failed = base::ErrorMessageOf(write);
  if (failed) Tell(err, base::Utf8FromFileName(path) + ": " + std::string(notWritten), base::ErrorBoxText(*failed));
  return !failed;
}

void Tell(std::ostream& err, std::string_view about, const base::Bytes& cp932) {
  const std::string text = base::Utf8FromCp932(cp932);
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\r', start), text.size());
    err << kProgramName << ": " << about << ": " << std::string_view(text).substr(start, end - start) << "\n";
    start = end + 1;
  }
  err << std::flush;
}

int RunScriptTally(const CommandLine& line, std::ostream& out, std::ostream& err, const ReportWriter& writeReport,
                   Language language) {
  // The worst of the folders' codes: a wrong --cross (2) outweighs a folder that failed (1).
  if (!OutputsApart(line, err, language)) return kExitWrongStart;
  int exitCode = 0;
  CombiningFolders combining;
  std::optional<std::string> firstFailed;
  const auto tallyOne = [&](const std::string* named) {
    const int code = TallyOne(line, named, out, err, writeReport, language, combining);
    if (code != 0 && !firstFailed) firstFailed = ShownName(named);
    exitCode = std::max(exitCode, code);
  };
  if (line.folders.empty()) {
    tallyOne(nullptr);
  } else {
    for (const std::string& folder : line.folders) tallyOne(&folder);
  }
  if (!line.combine) return exitCode;
  // A total that leaves out a folder that failed would pass for the whole: none is written, and that is
  // said once, after the folders' own messages.
  if (firstFailed) {
    err << kProgramName << ": " << *firstFailed << ": " << NoTotalWords(language) << "\n" << std::flush;
  } else if (!combining.write(line, out, err, writeReport, language)) {
    exitCode = kExitTallyFailed;
  }
  return exitCode;
}

}  // namespace cli
