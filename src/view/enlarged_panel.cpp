// Drawing the enlarged panel: a larger copy of the question panel of CurrentQuestion, taken at the moment
// of drawing. Only the wording comes from QuestionTable; everything else is copied from the panel's
// labels and answer list, which hold the displayed results.
#include "app/form1.h"
#include "app/window_texts.h"
#include "base/text.h"

namespace app {

void TForm1::Button6Click() {
  const int q = state.CurrentQuestion;
  GroupBox11->setText(Bytes(texts::kEnlargedCaptionPrefix) + platform::IntToStr(q) +
                      Bytes(texts::kEnlargedCaptionSuffix));

  if (q >= 1 && q <= 10) {
    const QuestionRow& row = state.QuestionTable[static_cast<std::size_t>(q)];
    const QuestionPanel& source = panel(q);
    Lbl110->setText(row.text);
    if (row.kind == "T") {
      // The rows stay as they are underneath the list, which covers them.
      ListBox11->show();
      ListBox11->clear();
      for (const Bytes& answer : source.answers->items()) ListBox11->add(answer);
    } else {
      ListBox11->hide();  // its items stay until the next free-text question empties it
      for (std::size_t k = 0; k < 5; ++k) Lbl111_115[k]->setText(source.choice[k]->text());
      for (std::size_t k = 0; k < 5; ++k) Lbln111_115[k]->setText(source.count[k]->text());
      for (std::size_t k = 0; k < 5; ++k) Lblg111_115[k]->setText(source.bar[k]->text());
    }
  }

  // A row shows its bar exactly when it has a count text; the tally empties the texts of a row it hides.
  for (std::size_t k = 0; k < 5; ++k) Lblg111_115[k]->setVisible(!Lbln111_115[k]->text().empty());
}

}  // namespace app
