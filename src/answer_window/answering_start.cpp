#include "answer_window/answering_start.h"

#include <QApplication>
#include <memory>

#include "answer_form/answer_form.h"
#include "answer_form/computer_name.h"
#include "answer_form/writer_sender.h"
#include "answer_window/answer_window.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/folder.h"
#include "qt/display.h"
#include "qt/guide_window.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_texts.h"
#include "survey/definition.h"

namespace answer_window {

namespace {

// The start folder as the tally window takes it: the one given, else the working directory.
survey::SurveyFolder StartFolder(std::optional<survey::SurveyFolder> folder) {
  if (folder) return std::move(*folder);
  try {
    base::GetCurrentDir();  // fails for a working directory removed before the start
  } catch (const base::FileError&) {
    base::ThrowStartFolderUnknown();
  }
  return survey::SurveyFolder(std::make_shared<const base::Folder>(base::Bytes(".")));
}

}  // namespace

int RunAnsweringWindow(std::optional<survey::SurveyFolder> folder) {
  std::optional<survey::SurveyFolder> start;
  survey::Survey survey;
  if (const auto message = base::ErrorMessageOf([&] {
        start.emplace(StartFolder(std::move(folder)));
        survey = survey::ReadSurvey(*start);
      })) {
    qt::ShowErrorBox(nullptr, qt::DisplayText(qt::texts::kFolderErrorCaption),
                     qt::WithLineBreaks(qt::DisplayText(base::ErrorBoxText(*message))));
    return 1;
  }
  answer_form::WriterSender sender(std::move(*start), survey);
  answer_form::AnswerForm form(survey, answer_form::ComputerName(), sender);
  AnswerWindow window(form);
  qt::OpenGuideOnF1(&window);
  window.show();
  return QApplication::exec();
}

}  // namespace answer_window
