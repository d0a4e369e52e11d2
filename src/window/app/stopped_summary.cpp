#include "window/app/stopped_summary.h"

#include <algorithm>
#include <cstddef>

#include "base/file_name_text.h"
#include "base/text.h"
#include "window/app/window_texts.h"

namespace window {

namespace {

// Characters the summary holds before the buttons of the overview, where the counts are read. The window
// knows no font's widths: each character is counted as one em of the summary's font, the most a character of
// a Japanese font takes, so a summary of this many characters ends before "１問ごと拡大表示" (shown in both
// views) whatever font shows it. "前へ" and "次へ", nearer, stand on the line only in the enlarged view: held
// to them, the everyday names of answer files ("PC-3A-06.ans") would lose their middle too.
std::size_t SummaryRoom(const TForm1& form) {
  const int buttonLeft = std::min(form.Button1->bounds().left, form.Button3->bounds().left);
  const int room = std::max(buttonLeft - form.LblSum->bounds().left, 0);
  return static_cast<std::size_t>(room / form.LblSum->font().pixelSize);
}

}  // namespace

base::Bytes StoppedSummary(const TForm1& form, const base::DiskName& file) {
  // The sentence's own characters, without the name, are what the name cannot take.
  const std::size_t wordsChars = base::CharCount(base::Fill(texts::kStopped, {""}));
  const std::size_t nameRoom = std::max(SummaryRoom(form), wordsChars + 1) - wordsChars;
  return base::Fill(texts::kStopped,
                    {base::ShortenInMiddle(base::FileNameForWindow(file), nameRoom, texts::kStoppedNameCut)});
}

}  // namespace window
