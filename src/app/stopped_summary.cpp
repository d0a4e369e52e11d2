#include "app/stopped_summary.h"

#include <algorithm>
#include <cstddef>

#include "app/window_texts.h"
#include "base/file_name_text.h"
#include "base/text.h"

namespace window {

namespace {

// Characters the summary holds before the nearest button. The window knows no font's widths: each character
// is counted as one em of the summary's font, the most a character of a Japanese font takes, so a summary
// of this many characters ends before the button whatever font shows it. "前へ" and "次へ" stand on the
// line in the enlarged view, and the summary stays as the views switch, so every button that can show
// there counts (Button6 never shows).
std::size_t SummaryRoom(const TForm1& form) {
  int buttonLeft = form.Button1->bounds().left;
  for (const Button* button : {form.Button3, form.Button4, form.Button5}) {
    buttonLeft = std::min(buttonLeft, button->bounds().left);
  }
  const int room = std::max(buttonLeft - form.LblSum->bounds().left, 0);
  return static_cast<std::size_t>(room / form.LblSum->font().pixelSize);
}

}  // namespace

base::Bytes StoppedSummary(const TForm1& form, const base::DiskName& file) {
  const std::size_t suffixChars = base::CharCount(texts::kStoppedSuffix);
  const std::size_t nameRoom = std::max(SummaryRoom(form), suffixChars + 1) - suffixChars;
  return base::ShortenInMiddle(base::FileNameForWindow(file), nameRoom, texts::kStoppedNameCut) +
         base::Bytes(texts::kStoppedSuffix);
}

}  // namespace window
