// What start-up tells of the definition it read: saved as UTF-8, with the offer to convert it, and the lines
// its reading skipped. Boxes of their own after the window's creation; the window itself is laid out as
// the definition reads.
#include "survey/definition_conversion.h"
#include "survey/skipped_lines.h"
#include "window/app/form1.h"
#include "window/app/window_texts.h"

namespace window {

void TForm1::showDefinitionNotices() {
  if (definitionNotice_.noted()) {
    const Bytes question = definitionNotice_.text() + '\r' + Bytes(texts::kConvertDefinitionQuestion);
    if (application.dialogs().confirmYesNo(question)) {
      // Read anew from the converted file, so that the window opens with the texts it was meant to show.
      application.dispatch([this] {
        if (survey::ConvertDefinitionToCp932(*state.StartDir)) readDefinition();
      });
    }
  }
  if (!skippedLines_.empty()) {
    application.dialogs().showInformation(application.title(), survey::SkippedLinesNotice(skippedLines_));
  }
}

}  // namespace window
