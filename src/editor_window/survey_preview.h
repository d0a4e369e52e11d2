#pragma once
// The survey as the tally window will show it: the tally window itself, made on the survey being edited
// with no answers, in a window of its own that only shows. The teacher sees the real layout: a wording or
// choice cut where the panel ends, a panel for each question and no more.
#include <QWidget>
#include <memory>

#include "qt/form_view.h"
#include "qt/peers.h"
#include "qt/qt_dialogs.h"
#include "survey/survey.h"
#include "window/app/session.h"

namespace editor_window {

class SurveyPreview {
 public:
  SurveyPreview();
  ~SurveyPreview();
  SurveyPreview(const SurveyPreview&) = delete;
  SurveyPreview& operator=(const SurveyPreview&) = delete;

  // Lays `survey` out as the tally window does at its start.
  void show(const survey::Survey& survey);
  void open();
  void close();
  bool isOpen() const;
  // The window on screen (its client area), and the tally window behind it.
  QWidget* window() const { return view_->window(); }
  window::TForm1& form() { return session_->form(); }

 private:
  qt::FlushQueue queue_;
  qt::QtDialogs dialogs_;
  std::unique_ptr<window::Session> session_;
  std::unique_ptr<qt::FormView> view_;
};

}  // namespace editor_window
