#pragma once
// The survey being edited: its title, description and up to ten questions, each of a kind with its wording
// and up to five choices. Every text arrives as typed (UTF-8) and is kept as the CP932 bytes the definition
// holds; a text the file cannot carry is refused where it is typed, and the draft keeps what it had. The
// survey it gives is what is saved.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "editor/field_refusal.h"
#include "survey/survey.h"

namespace editor {

class SurveyDraft {
 public:
  SurveyDraft() = default;
  // A survey read from a definition, to be changed.
  explicit SurveyDraft(const survey::Survey& survey);

  // The survey as the definition writes it: questions 1 to count(), a free-text question without choices.
  survey::Survey survey() const;

  int questionCount() const { return count_; }
  const survey::Question& question(int number) const;  // 1 to questionCount()
  // Choices 1 to choiceCount(q) are filled, the rest empty.
  int choiceCount(int question) const;

  // Each returns the refusal, or nothing when the text was taken.
  std::optional<FieldRefusal> setTitle(std::string_view utf8);
  std::optional<FieldRefusal> setDescription(std::string_view utf8);
  std::optional<FieldRefusal> setWording(int question, std::string_view utf8);
  // A choice may be left empty only where no filled choice follows it, and filled only where none before it
  // is empty: an empty line ends the list.
  std::optional<FieldRefusal> setChoice(int question, int choice, std::string_view utf8);
  // A free-text question keeps its choices for a change of mind; they are not written.
  void setKind(int question, survey::QuestionKind kind);

  // Appends a one-choice question; false when there are ten already.
  bool addQuestion();
  void removeQuestion(int question);
  // Swap a question (or a choice) with the one before or after it; false at the end of the list.
  bool moveQuestionUp(int question);
  bool moveQuestionDown(int question);
  void removeChoice(int question, int choice);
  bool moveChoiceUp(int question, int choice);
  bool moveChoiceDown(int question, int choice);

  // Whether anything was changed since the draft was made or last saved.
  bool changed() const { return changed_; }
  void markSaved() { changed_ = false; }

 private:
  survey::Question& at(int question);
  bool swapQuestions(int a, int b);
  bool swapChoices(int question, int a, int b);

  base::Bytes title_;
  base::Bytes description_;
  std::array<survey::Question, survey::kQuestions> questions_{};
  int count_ = 0;
  bool changed_ = false;
};

}  // namespace editor
