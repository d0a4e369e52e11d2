#pragma once
// The program's messages on the terminal in English or in Japanese, chosen as the help's language is: a
// wrong command line, a window that cannot open for want of a display, a folder that cannot be opened or
// holds no survey, and the words a script's tally puts before the error box's message. The Japanese is
// worded as the GNU tools' Japanese translations word theirs. Each is a sentence of the list of fixed texts
// (cli/terminal_texts.h), filled with base::Fill.
#include <string>
#include <string_view>
#include <vector>

#include "cli/messages_language.h"
#include "tally/protected_files.h"

namespace cli {

// What is wrong with a command line, about one option or operand (its subject).
enum class WrongUse {
  FileNameNeeded,       // --report or --xlsx without its file
  UnknownOption,        // any option the program does not know
  NeedsTally,           // --json, --report, --xlsx or --cross without --tally
  ExtraOperand,         // a second folder for the window
  DesktopWithTally,     // --desktop with --tally
  ReportOfOneFolder,    // --report with several folders
  WorkbookOfOneFolder,  // --xlsx with several folders, without --combine
  CrossPairNeeded,      // --cross without its two question numbers
  CrossPairWrong,       // --cross with what is no A:B of two question numbers (the subject)
  AddressNeeded,        // --listen without its ADDRESS:PORT
  NeedsServe,           // --listen without --serve
  ServeWithOther,       // --serve with --answer or --desktop (the subject)
};

// One line without the program's name and without its line end.
std::string WrongUseText(WrongUse wrong, std::string_view subject, Language language);

// The line after a wrong command line's, pointing to --help; with its line end.
std::string TryHelpText(Language language);

// The window without a display: none named, or those named (one or two) that cannot be opened. One whole
// line, the program's name first.
std::string NoDisplayText(Language language);
std::string DisplaysNotOpenedText(const std::vector<std::string>& displays, Language language);

// A folder the window was to open on, without the program's name: it cannot be opened, or it holds no
// survey (its file that cannot be read, and why).
std::string FolderNotOpenedText(std::string_view folder, std::string_view reason, Language language);
std::string NoSurveyText(std::string_view folder, std::string_view file, std::string_view reason, Language language);

// Why a survey's definition cannot be read when it is there: it is no regular file (a folder, a device).
std::string_view NotRegularFileWords(Language language);

// A --cross number that is no choice question of a folder's survey: one line without the program's name.
std::string NotChoiceQuestionText(int number, Language language);

// What a script's tally could not do, before the error box's message: open the folder it was given, write
// the report, write the workbook.
std::string_view FolderNotOpenedWords(Language language);
std::string_view ReportNotWrittenWords(Language language);
std::string_view WorkbookNotWrittenWords(Language language);

// An output named where it would replace or become what the command reads or writes: one line without the
// program's name. `option` names the output, `file` as the user gave it; `other` is the folder whose file it
// is (an answer file, the definition, the results file), or for another output of the command its option.
std::string OutputRefusedText(tally::ProtectedFiles::Kind kind, std::string_view option, std::string_view file,
                              std::string_view other, Language language);

// A folder of --combine whose survey is not the first folder's (`first`), after the folder's name.
std::string DifferentSurveyText(std::string_view first, Language language);

// A --combine that writes no total because a folder could not be tallied (or its --cross not made), after
// that folder's name.
std::string_view NoTotalWords(Language language);

}  // namespace cli
