/*
 * Formats a tally's numbers by filling fixed texts with decimal digits; a share is held as whole
 * tenths of a percent, which SharePercent splits at the decimal point and ShareText wraps.
 */
#include "tally/figures.h"

#include <algorithm>
#include <limits>

#include "base/text.h"
#include "tally/figure_texts.h"

namespace tally {

base::Bytes CountText(std::int64_t count) { return base::Fill(texts::kCount, {base::IntToStr(count)}); }

std::int64_t ShareTenths(std::int64_t count, std::size_t respondents) {
  if (count <= 0 || respondents == 0) return 0;
  // 1000 * count / respondents, plus a half: in 128 bits, as a count may come near the 64-bit limit.
  const unsigned __int128 twice = static_cast<unsigned __int128>(respondents) * 2;
  // Doubling both sides keeps the half whole: 1 of 16 gives (2000 + 16) / 32 = 63.
  const unsigned __int128 tenths = (static_cast<unsigned __int128>(count) * 2000 + respondents) / twice;
  // Capped, since a huge count over few respondents can exceed 64 bits.
  return static_cast<std::int64_t>(
      std::min<unsigned __int128>(tenths, static_cast<unsigned __int128>(std::numeric_limits<std::int64_t>::max())));
}

base::Bytes SharePercent(std::int64_t tenths) {
  // Needs tenths of 0 or more, as ShareTenths gives: 1005 becomes "100.5".
  return base::IntToStr(tenths / 10) + "." + static_cast<char>('0' + tenths % 10);
}

base::Bytes ShareText(std::int64_t tenths) { return base::Fill(texts::kShare, {SharePercent(tenths)}); }

base::Bytes RespondentsText(std::size_t respondents) {
  return base::Fill(texts::kSummary, {base::IntToStr(static_cast<std::int64_t>(respondents))});
}

base::Bytes QuestionNumberText(int number) { return base::Fill(texts::kQuestionNumber, {base::IntToStr(number)}); }

}  // namespace tally
