/*
 * Tells of the noted files in one box, skipped when there are none.
 */
#include "window/app/utf8_notice.h"

namespace window {

void Utf8Notice::show(toolkit::Application& application) const {
  if (files_.count() == 0) return;
  application.dialogs().showInformation(application.title(), files_.noticeText());
}

}  // namespace window
