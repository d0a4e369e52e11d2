/*
 * Fills the form's QuestionTable from the definition lines and shows the same questions on its
 * panels. LoadSurveyDefinition finishes reading before it touches the form; ApplySurveyDefinition
 * then gives each tagged line the next number, and that number picks both the table row and the
 * panel. Panels left without a question are hidden at the end.
 */
#include "survey/definition_loader.h"

#include <array>

#include "app/form1.h"
#include "base/files.h"
#include "base/text.h"

namespace survey {

using platform::Bytes;

namespace {

constexpr std::array<std::string_view, 3> kKindTags = {"[R]", "[C]", "[T]"};

// The kind tag the line starts with, or empty.
std::string_view KindTagOf(std::string_view line) {
  for (std::string_view tag : kKindTags) {
    if (platform::StartsWithTag(line, tag)) return tag;
  }
  return {};
}

// The definition lines numbered from 1; a number beyond the last line reads as an empty line.
class DefinitionLines {
 public:
  // Keeps a reference, so the vector must outlive this object.
  explicit DefinitionLines(const std::vector<Bytes>& lines) : lines_(lines) {}
  std::size_t last() const { return lines_.size(); }
  std::string_view line(std::size_t number) const {
    return number >= 1 && number <= lines_.size() ? std::string_view(lines_[number - 1]) : std::string_view();
  }

 private:
  const std::vector<Bytes>& lines_;
};

}  // namespace

void LoadSurveyDefinition(app::TForm1& form) {
  const std::vector<Bytes> lines = platform::ReadTextLines(Bytes(kDefinitionPath), platform::Links::Follow);
  ApplySurveyDefinition(form, lines);
}

void ApplySurveyDefinition(app::TForm1& form, const std::vector<Bytes>& lines) {
  const DefinitionLines definition(lines);
  auto& questions = form.state.QuestionTable;

  form.Label1->setText(Bytes(definition.line(1)));
  form.Label2->setText(Bytes(definition.line(2)));

  std::size_t cursor = 4;
  for (int q = 1; q <= 10; ++q) {
    while (cursor <= definition.last() && KindTagOf(definition.line(cursor)).empty()) ++cursor;
    if (cursor > definition.last()) break;

    app::QuestionPanel& panel = form.panel(q);
    for (std::size_t row = 0; row < 5; ++row) {
      panel.count[row]->setText({});
      panel.bar[row]->setText({});
    }

    const std::string_view questionLine = definition.line(cursor);
    const std::string_view tag = KindTagOf(questionLine);
    app::QuestionRow& question = questions[static_cast<std::size_t>(q)];
    // The letter between the brackets: "[R]" is stored as "R", and the test for "T" below relies
    // on this form.
    question.kind = Bytes(1, tag[1]);
    question.text = platform::ReplaceFirstIgnoreCase(questionLine, tag, "");

    panel.box->show();
    // A panel without a question label of its own shows the wording as the text of its box.
    if (panel.question != nullptr) {
      panel.question->setText(question.text);
    } else {
      panel.box->setText(question.text);
    }

    ++cursor;
    if (question.kind == "T") {
      panel.answers->show();
      // Lines after a free text question are not taken as choices; the search for the next tag
      // skips them.
      continue;
    }
    panel.answers->hide();
    std::size_t taken = 0;
    while (taken < 5 && !definition.line(cursor).empty() && KindTagOf(definition.line(cursor)).empty()) {
      question.choices[taken++] = Bytes(definition.line(cursor));
      ++cursor;
    }
    // Writes all five rows, also those past the last choice taken, so each label shows what the
    // table holds.
    for (std::size_t row = 0; row < 5; ++row) panel.choice[row]->setText(question.choices[row]);
  }

  for (int q = 1; q <= 10; ++q) {
    // An empty kind marks a number that no definition line has filled.
    if (questions[static_cast<std::size_t>(q)].kind.empty()) form.panel(q).box->hide();
  }
}

}  // namespace survey
