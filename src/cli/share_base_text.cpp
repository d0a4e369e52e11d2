#include "cli/share_base_text.h"

#include "base/cp932.h"
#include "cli/text_indent.h"
#include "tally/figures.h"
#include "tally/share_base.h"

namespace cli {

void WriteChoiceRowText(std::ostream& stream, const tally::ChoiceRow& row) {
  stream << kTextIndent
         << base::Utf8FromCp932(row.text + " " + tally::CountText(row.count) + tally::ShareText(row.shareTenths))
         << '\n';
}

void WriteShareBaseText(std::ostream& stream, const tally::QuestionFigures& question) {
  // A free-text question's unanswered are told by its base alone: it has no rows to stand among.
  if (tally::IsChoiceQuestion(question)) WriteChoiceRowText(stream, tally::UnansweredRow(question));
  stream << kTextIndent << base::Utf8FromCp932(tally::AnsweredText(question)) << '\n';
  if (tally::IsSeveralChoices(question)) {
    stream << kTextIndent << base::Utf8FromCp932(tally::SeveralChoicesNote()) << '\n';
  }
}

}  // namespace cli
