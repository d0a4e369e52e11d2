/*
 * Drives a real tally form with the survey being edited, and takes mouse and keyboard focus away
 * from its widgets each time it is laid out or opened.
 */
#include "editor_window/survey_preview.h"

#include "editor_window/editor_window_texts.h"
#include "qt/display.h"

namespace editor_window {

namespace {

// The preview only shows: no click, key or right click reaches the tally window's commands.
void OnlyShows(QWidget& window) {
  // This attribute covers the children too, whereas the focus policy has to be set on each child.
  window.setAttribute(Qt::WA_TransparentForMouseEvents);
  window.setFocusPolicy(Qt::NoFocus);
  for (QWidget* child : window.findChildren<QWidget*>()) child->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

SurveyPreview::SurveyPreview()
    : dialogs_(queue_),
      session_(std::make_unique<window::Session>(dialogs_)),
      view_(std::make_unique<qt::FormView>(session_->form(), queue_)) {}

SurveyPreview::~SurveyPreview() = default;

void SurveyPreview::show(const survey::Survey& survey) {
  session_->form().preview(survey);
  view_->flush();
  // Has to follow the flush, because OnlyShows() reaches only the widgets that exist when it runs.
  OnlyShows(*view_->window());
  view_->window()->window()->setWindowTitle(qt::DisplayText(texts::kPreviewCaption));
}

void SurveyPreview::open() {
  view_->open();
  OnlyShows(*view_->window());
  view_->window()->window()->setWindowTitle(qt::DisplayText(texts::kPreviewCaption));
}

void SurveyPreview::close() { view_->window()->window()->hide(); }

bool SurveyPreview::isOpen() const { return view_->window()->window()->isVisible(); }

}  // namespace editor_window
