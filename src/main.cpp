// Torivo 3 集計: the program entry. Answers the command line (in the user's language); a tally from
// a script runs without a window and ends there. Otherwise settles the start folder; with --answer it opens
// the answering window on it. Else it sets the application title, creates the main window (which reads the
// survey definition; a failure is reported before the window appears), shows it and runs the message loop. Qt's own
// dialogs speak the user's language; the window's texts are the program's own.
#include <unistd.h>

#include <QApplication>
#include <iostream>

#include "answer_window/answering_start.h"
#include "cli/display_check.h"
#include "cli/message_texts.h"
#include "cli/script_tally.h"
#include "cli/standard_output.h"
#include "cli/start.h"
#include "qt/busy_pointer.h"
#include "qt/form_view.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_folder_dialogs.h"
#include "qt/qt_translations.h"
#include "qt_output/qt_outputs.h"
#include "report_offscreen/offscreen_report.h"
#include "window/app/session.h"

int main(int argc, char** argv) {
  // Help, version and a wrong command line need no display.
  const cli::Language language = cli::MessagesLanguageOfEnvironment();
  const cli::CommandLine line = cli::ParseCommandLine({argv + 1, argv + argc}, language);
  if (line.action == cli::CommandLine::Action::Tally) {
    // Every file asked for is written whatever becomes of standard output, whose failure is told at the end.
    cli::IgnoreBrokenPipes();
    cli::DescriptorOutput out(STDOUT_FILENO);
    const int exitCode =
        cli::RunScriptTally(line, out.stream(), std::cerr, report_offscreen::WriteReportOffscreen, language);
    return cli::FinishOutput(out, exitCode, std::cerr, language);
  }
  cli::Start start = cli::StartFromTerminal(line, language, std::cout, std::cerr);
  if (start.exitCode) return *start.exitCode;
  if (!cli::DisplayNamedInEnvironment()) {
    std::cerr << cli::NoDisplayText(language) << std::flush;
    return 1;
  }
  // A display named but not there: Qt would abort.
  if (const auto unreachable = cli::UnreachableDisplays(cli::DisplayEnvironmentOfProcess()); !unreachable.empty()) {
    std::cerr << cli::DisplaysNotOpenedText(unreachable, language) << std::flush;
    return 1;
  }

  // Qt sees only the program's name: the command line is the program's own.
  static int qtArgc = 1;
  static char* qtArgv[] = {argv[0], nullptr};
  QApplication qtApplication(qtArgc, qtArgv);
  QGuiApplication::setDesktopFileName(line.answer ? QStringLiteral("torivo3-syuukei-answer")
                                                  : QStringLiteral("torivo3-syuukei"));
  const qt::QtTranslations qtTranslations;  // before the first dialog: the folder chooser

  if (line.fromDesktop) {
    qt::QtFolderDialogs folderDialogs;
    start = cli::StartFromDesktop(line, folderDialogs);
    if (start.exitCode) return *start.exitCode;
  }
  if (line.answer) return answer_window::RunAnsweringWindow(std::move(start.folder));

  qt::FlushQueue queue;
  qt::QtDialogs dialogs(queue);
  qt::BusyPointer busyPointer;
  window::Session syuukei(dialogs);
  syuukei.application().setBusyIndicator(&busyPointer);
  qt::FormView view(syuukei.form(), queue);
  dialogs.setParentWindow(view.window());
  qt_output::QtOutputs outputs(view.window(), queue);
  syuukei.form().setOutputs(&outputs);

  syuukei.start(std::move(start.folder));
  view.open();
  return QApplication::exec();
}
