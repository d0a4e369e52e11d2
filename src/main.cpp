// Torivo 3 集計: the program entry. Answers the command line (in the user's language); a tally from
// a script runs without a window and ends there. Otherwise settles the start folder, then sets the
// application title, creates the main window (which reads the survey definition; a failure is reported
// before the window appears), shows it and runs the message loop. Qt's own dialogs speak the user's
// language; the window's texts are the program's own.
#include <unistd.h>

#include <QApplication>
#include <iostream>

#include "app/program.h"
#include "program/display_check.h"
#include "program/message_texts.h"
#include "program/script_tally.h"
#include "program/standard_output.h"
#include "program/start.h"
#include "qt/busy_pointer.h"
#include "qt/form_view.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_folder_dialogs.h"
#include "qt/qt_translations.h"
#include "qt_output/qt_outputs.h"
#include "report_offscreen/offscreen_report.h"

int main(int argc, char** argv) {
  // Help, version and a wrong command line need no display.
  const program::Language language = program::MessagesLanguageOfEnvironment();
  const program::CommandLine line = program::ParseCommandLine({argv + 1, argv + argc}, language);
  if (line.action == program::CommandLine::Action::Tally) {
    // Every file asked for is written whatever becomes of standard output, whose failure is told at the end.
    program::IgnoreBrokenPipes();
    program::DescriptorOutput out(STDOUT_FILENO);
    const int exitCode =
        program::RunScriptTally(line, out.stream(), std::cerr, report_offscreen::WriteReportOffscreen, language);
    return program::FinishOutput(out, exitCode, std::cerr, language);
  }
  program::Start start = program::StartFromTerminal(line, language, std::cout, std::cerr);
  if (start.exitCode) return *start.exitCode;
  if (!program::DisplayNamedInEnvironment()) {
    std::cerr << program::NoDisplayText(language) << std::flush;
    return 1;
  }
  // A display named but not there: Qt would abort.
  if (const auto unreachable = program::UnreachableDisplays(program::DisplayEnvironmentOfProcess());
      !unreachable.empty()) {
    std::cerr << program::DisplaysNotOpenedText(unreachable, language) << std::flush;
    return 1;
  }

  // Qt sees only the program's name: the command line is the program's own.
  static int qtArgc = 1;
  static char* qtArgv[] = {argv[0], nullptr};
  QApplication qtApplication(qtArgc, qtArgv);
  QGuiApplication::setDesktopFileName(QStringLiteral("torivo3-syuukei"));
  const qt::QtTranslations qtTranslations;  // before the first dialog: the folder chooser

  if (line.fromDesktop) {
    qt::QtFolderDialogs folderDialogs;
    start = program::StartFromDesktop(line, folderDialogs);
    if (start.exitCode) return *start.exitCode;
  }

  qt::FlushQueue queue;
  qt::QtDialogs dialogs(queue);
  qt::BusyPointer busyPointer;
  window::Program syuukei(dialogs);
  syuukei.application().setBusyIndicator(&busyPointer);
  qt::FormView view(syuukei.form(), queue);
  dialogs.setParentWindow(view.window());
  qt_output::QtOutputs outputs(view.window(), queue);
  syuukei.form().setOutputs(&outputs);

  syuukei.start(std::move(start.folder));
  view.open();
  return QApplication::exec();
}
