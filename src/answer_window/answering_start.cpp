/*
 * Reads the survey first, so that a failure ends the run before any answering window exists. On
 * success the sender, the form and the window are built as locals, each from the one before. The
 * event loop then runs over them until it returns the exit code.
 */
#include "answer_window/answering_start.h"

#include <QApplication>
#include <utility>

#include "answer_form/answer_form.h"
#include "answer_form/computer_name.h"
#include "answer_form/writer_sender.h"
#include "answer_window/answer_window.h"
#include "base/errors.h"
#include "qt/display.h"
#include "qt/guide_window.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_texts.h"
#include "survey/definition.h"

namespace answer_window {

int RunAnsweringWindow(std::optional<survey::SurveyFolder> folder) {
  std::optional<survey::SurveyFolder> start;
  survey::Survey survey;
  if (const auto message = base::ErrorMessageOf([&] {
        // The start folder as the tally window takes it: the one given, else the working directory.
        start.emplace(folder ? std::move(*folder) : survey::WorkingDirectoryFolder());
        survey = survey::ReadSurvey(*start);
      })) {
    qt::ShowErrorBox(nullptr, qt::DisplayText(qt::texts::kFolderErrorCaption),
                     qt::WithLineBreaks(qt::DisplayText(base::ErrorBoxText(*message))));
    return 1;
  }
  // The window keeps a reference to the form, so the form is declared first and outlives it.
  // `start` is moved from here and must not be read below.
  answer_form::WriterSender sender(std::move(*start), survey);
  answer_form::AnswerForm form(survey, answer_form::ComputerName(), sender);
  AnswerWindow window(form);
  qt::OpenGuideOnF1(&window);
  window.show();
  return QApplication::exec();
}

}  // namespace answer_window
