// Torivo 3 集計: the program entry. Sets the application title, creates the main window (which reads the
// survey definition; a failure is reported before the window appears), shows it and runs the message loop.
// The program takes no command line.
#include <QApplication>

#include "app/form1.h"
#include "app/state.h"
#include "toolkit/application.h"
#include "app/window_texts.h"
#include "qt/form_view.h"
#include "qt/qt_dialogs.h"

namespace {

app::AppState& ProcessState() {
  static app::AppState state;
  return state;
}

}  // namespace

int main(int, char** argv) {
  // Qt sees only the program's name, so no argument changes anything.
  static int qtArgc = 1;
  static char* qtArgv[] = {argv[0], nullptr};
  QApplication qtApplication(qtArgc, qtArgv);
  QGuiApplication::setDesktopFileName(QStringLiteral("torivo3-syuukei"));

  qt::FlushQueue queue;
  qt::QtDialogs dialogs(queue);
  platform::Application application(dialogs);
  application.setTitle(platform::Bytes(texts::kAppTitle));

  app::TForm1 form(ProcessState(), application);
  qt::FormView view(form, queue);
  dialogs.setParentWindow(view.window());

  form.create();
  view.flush();
  view.window()->show();
  return QApplication::exec();
}
