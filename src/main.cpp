// Torivo 3 集計: the program entry. Answers the command line (in the user's language); a tally from
// a script runs without a window and ends there. With --edit it opens the survey editor. Otherwise settles the
// start folder; with --serve it serves the survey on the school network without a window until interrupted;
// with --answer it opens the answering window on it. Else it sets the application title, creates the main
// window (which reads the survey definition; a failure is reported before the window appears), shows it and
// runs the message loop. Qt's own dialogs speak the user's language; the window's texts are the program's own.
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <iostream>
#include <memory>

#include "answer_window/answering_start.h"
#include "cli/display_check.h"
#include "cli/message_texts.h"
#include "cli/script_serve.h"
#include "cli/script_tally.h"
#include "cli/standard_output.h"
#include "cli/start.h"
#include "editor/editing_session.h"
#include "editor/editor_texts.h"
#include "editor_window/editor_window.h"
#include "qt/busy_pointer.h"
#include "qt/display.h"
#include "qt/folder_chooser.h"
#include "qt/form_view.h"
#include "qt/guide_window.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_folder_dialogs.h"
#include "qt/qt_folder_watch.h"
#include "qt/qt_texts.h"
#include "qt/qt_translations.h"
#include "qt_output/qt_outputs.h"
#include "report_offscreen/offscreen_report.h"
#include "window/app/session.h"

namespace {

// The survey editor on a folder, in a window of its own with its own boxes.
struct EditorOnScreen {
  explicit EditorOnScreen(std::string path) : dialogs(queue), session(std::move(path), dialogs) {
    session.open();
    window = std::make_unique<editor_window::EditorWindow>(session);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    dialogs.setParentWindow(window.get());
    qt::OpenGuideOnF1(window.get());
  }
  qt::FlushQueue queue;
  qt::QtDialogs dialogs;
  editor::EditingSession session;
  std::unique_ptr<editor_window::EditorWindow> window;
};

// "新しいアンケートを作る…" of the folder chooser: asks where the new survey goes, then edits it there until
// the editor closes. The folder, when its survey was saved: the tally window opens on it.
std::optional<std::string> MakeNewSurvey(QWidget* parent) {
  qt::FolderChooser place(qt::DisplayText(qt::texts::kNewSurveyPlaceTitle), QDir::homePath(),
                          qt::FolderChooser::Pick::One, parent);
  if (place.exec() != QDialog::Accepted) return std::nullopt;
  const std::string folder = place.chosen();
  EditorOnScreen editor(folder);
  bool saved = false;
  QEventLoop loop;
  editor.window->setOnSaved([&saved] { saved = true; });
  editor.window->setOnClosed([&loop] { loop.quit(); });
  editor.window->setWindowModality(Qt::ApplicationModal);
  editor.window->show();
  loop.exec();
  if (!saved) return std::nullopt;
  return folder;
}

// The tally window on its Qt backend. It reads the definition once, at its start: after the editor saves,
// the window is made anew on the same folder, as if the program had been started again.
class TallyWindow {
 public:
  TallyWindow(qt::BusyPointer& busyPointer, std::optional<survey::SurveyFolder> folder)
      : busyPointer_(busyPointer), dialogs_(queue_), session_(dialogs_) {
    session_.application().setBusyIndicator(&busyPointer);
    session_.form().setSurveyEditing([this](const survey::SurveyFolder& edited) { edit(edited); });
    view_ = std::make_unique<qt::FormView>(session_.form(), queue_);
    dialogs_.setParentWindow(view_->window());
    outputs_ = std::make_unique<qt_output::QtOutputs>(view_->window(), queue_);
    session_.form().setOutputs(outputs_.get());
    session_.form().setFolderWatch(&folderWatch_);
    qt::OpenGuideOnF1(view_->window());
    session_.start(std::move(folder));
    view_->open();
  }

 private:
  void edit(const survey::SurveyFolder& folder) {
    if (editor_ != nullptr && editor_->window->isVisible()) {
      editor_->window->activateWindow();
      return;
    }
    const base::Bytes& path = folder.start().path();
    editor_ = std::make_unique<EditorOnScreen>(path.empty() ? std::string(".") : path);
    editor_->window->setOnSaved([this, folder] {
      if (!editor_->dialogs.confirmYesNo(base::Bytes(editor::texts::kReopenTally))) return;
      // Made anew once the editor's command has returned: this window and its editor go then.
      QTimer::singleShot(0, [this, folder] { reopen(folder); });
    });
    editor_->window->show();
  }

  void reopen(const survey::SurveyFolder& folder);

  qt::BusyPointer& busyPointer_;
  qt::FlushQueue queue_;
  qt::QtDialogs dialogs_;
  qt::QtFolderWatch folderWatch_;  // before the session: its window follows the folder through it
  window::Session session_;
  std::unique_ptr<qt::FormView> view_;
  std::unique_ptr<qt_output::QtOutputs> outputs_;
  std::unique_ptr<EditorOnScreen> editor_;
};

// The one tally window; made anew after the editor saves.
std::unique_ptr<TallyWindow> tallyWindow;

// The window before goes with its editor, whose survey is saved; the new one reads the saved definition.
void TallyWindow::reopen(const survey::SurveyFolder& folder) {
  const std::unique_ptr<TallyWindow> before = std::move(tallyWindow);
  tallyWindow = std::make_unique<TallyWindow>(busyPointer_, folder);
}

}  // namespace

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
  if (line.serve) return cli::RunScriptServe(std::move(start.folder), line.listen, language, std::cout, std::cerr);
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

  if (line.edit) {
    EditorOnScreen editor(line.folder.value_or(std::string(".")));
    editor.window->show();
    return QApplication::exec();
  }

  if (line.fromDesktop) {
    qt::QtFolderDialogs folderDialogs(MakeNewSurvey);
    start = cli::StartFromDesktop(line, folderDialogs);
    if (start.exitCode) return *start.exitCode;
  }
  if (line.answer) return answer_window::RunAnsweringWindow(std::move(start.folder));

  qt::BusyPointer busyPointer;
  tallyWindow = std::make_unique<TallyWindow>(busyPointer, std::move(start.folder));
  const int exitCode = QApplication::exec();
  tallyWindow.reset();
  return exitCode;
}
