#pragma once
// How a tally's figures read wherever they are shown, on the window as in the report: a count "3人", its
// share of the respondents "（37.5%）", a question's number "第3問目" and the respondents tallied. CP932 bytes.
#include <cstddef>
#include <cstdint>

#include "base/bytes.h"

namespace tally {

// Whether a row shows its count and bar: a total of at least 1. A lower one shows neither.
constexpr bool ShowsCount(std::int64_t total) { return total >= 1; }

// The count in decimal followed by "人".
base::Bytes CountText(std::int64_t count);

// The count's share of the respondents in tenths of a percent, rounded half up: 3 of 8 is 375 (37.5 %),
// 1 of 16 is 63 (6.25 % rounds to 6.3 %). Worked out in whole numbers, so that no binary fraction decides a
// half. A count above the respondents (several choices, or a value above 1) gives more than 100 %; a count
// below 0, or no respondents at all, gives 0.
std::int64_t ShareTenths(std::int64_t count, std::size_t respondents);

// "37.5": the share in percent with one decimal, in ASCII digits whatever the locale.
base::Bytes SharePercent(std::int64_t tenths);

// "（37.5%）": the share as the window's tooltips and the report show it.
base::Bytes ShareText(std::int64_t tenths);

// "8人のデータを集計しました": how many answer files a tally read, as the window's summary tells it.
base::Bytes RespondentsText(std::size_t respondents);

// "第3問目": question 3, as the enlarged panel's caption and the report name it.
base::Bytes QuestionNumberText(int number);

}  // namespace tally
