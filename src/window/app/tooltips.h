#pragma once
// Tooltips: what the fixed layout cuts off. A choice row (its label, count or bar) tells the whole choice
// text, its count and the count's share of the respondents of the last tally; the title, the description
// and a question their whole text, a choice question's after a tally that ended well with the line of its
// base (see question_base_tip.h); an answer list's item the whole answer. CP932 bytes, broken into lines
// of a readable width, set on the controls when a command ends.
#include <cstddef>
#include <string_view>

#include "window/app/form1.h"

namespace window {

// A tooltip's lines are at most this many bytes, which in CP932 is also their width in character cells.
inline constexpr std::size_t kTipLineBytes = 60;
// A longer text is cut there and ends in "…": a tooltip shows a text to read, not ten megabytes.
inline constexpr std::size_t kTipMaxBytes = 4000;

// Gives every control of the window its tooltip (empty where there is nothing more to tell: an empty
// label, a hidden row), and the answer lists the rule for their items'.
void SetToolTips(TForm1& form);

// The tooltip of an answer list's item.
Bytes AnswerToolTip(std::string_view answer);

// How a choice row is told: as its name for a screen reader, "とてもおいしい 3人", or as a tooltip,
// "とてもおいしい：3人／8人（37.5%）", with the share only after a run that ended well.
enum class RowTelling { Name, Tip };

// A choice row's choice text and the total its count shows, or what it has of them; the choice text alone
// where the row shows no count. Built from the panel's totals, not from the labels. Not wrapped.
Bytes ChoiceRowText(const TForm1& form, const QuestionPanel& panel, int row, RowTelling telling);

// The text broken into lines (LF) of at most kTipLineBytes, after a space where a line has one, never inside
// a double-byte character.
Bytes WrappedForReading(std::string_view text);

}  // namespace window
