/*
 * Builds surveys and result documents from plain values by feeding them to the tally's own running
 * totals and summing-up. Two shared builders do the work and take the text conversion as a
 * function, so the UTF-8 and the CP932 entry points differ only in what they pass. Several such
 * documents can then be joined into a total.
 */
#include "support/document_of_values.h"

#include <string>
#include <string_view>

#include "base/numbered.h"
#include "support/sjis.h"
#include "tally/respondent_rows.h"
#include "tally/running_totals.h"

namespace testing_support {

namespace {

using TextBytes = std::string (*)(std::string_view text);

std::string AsGiven(std::string_view bytes) { return std::string(bytes); }

// Choices beyond what a question can hold are dropped without a word.
survey::Survey SurveyIn(const SurveyValues& values, TextBytes bytes) {
  survey::Survey survey;
  survey.title = bytes(values.title);
  survey.description = bytes(values.description);
  int number = 0;
  for (const QuestionValues& question : values.questions) {
    // Raised before use, so the first question is number 1.
    survey::Question& defined = survey.questions[++number];
    defined.kind = question.kind;
    defined.text = bytes(question.wording);
    for (std::size_t choice = 0; choice < question.choices.size() && choice < defined.choices.size(); ++choice) {
      defined.choices[choice] = bytes(question.choices[choice]);
    }
  }
  return survey;
}

tally::ResultDocument DocumentIn(const SurveyValues& values, const std::vector<RespondentValues>& respondents,
                                 std::chrono::system_clock::time_point talliedAt, TextBytes bytes) {
  // The run is fed the calls the walk of each answer file makes, so that every figure is summed as a tally
  // sums it.
  tally::RespondentRows rows;
  // Calls must come row by row: startRow, the identity, then the sections in rising question
  // number. Questions outside 1 to kQuestions are not fed.
  tally::RunningTotals run(rows);
  for (const RespondentValues& respondent : respondents) {
    run.startRow();
    run.identity(bytes(respondent.computerName), bytes(respondent.name));
    for (int question = 1; question <= survey::kQuestions; ++question) {
      if (const auto picks = respondent.choices.find(question); picks != respondent.choices.end()) {
        int choice = 0;
        // Choices count from 1: values 0, 1, 0 for question 1 are fed as choice 1 "0", choice 2
        // "1", choice 3 "0". An empty list still ends its section, unlike a question not named.
        for (const int value : picks->second) run.choiceValue(question, ++choice, std::to_string(value));
        run.choiceSectionEnd(question);
      }
      if (const auto answer = respondent.answers.find(question); answer != respondent.answers.end()) {
        run.freeTextAnswer(question, bytes(answer->second));
      }
    }
  }
  return {tally::SummarizeTally(SurveyIn(values, bytes), run, respondents.size()), talliedAt};
}

}  // namespace

survey::Survey SurveyOf(const SurveyValues& values) { return SurveyIn(values, Sjis); }

tally::ResultDocument DocumentOfValues(const SurveyValues& values, const std::vector<RespondentValues>& respondents,
                                       std::chrono::system_clock::time_point talliedAt) {
  return DocumentIn(values, respondents, talliedAt, Sjis);
}

tally::ResultDocument DocumentOfCp932Values(const SurveyValues& values,
                                            const std::vector<RespondentValues>& respondents,
                                            std::chrono::system_clock::time_point talliedAt) {
  return DocumentIn(values, respondents, talliedAt, AsGiven);
}

// Taken by value so that the documents can be moved out. Both lists are filled in step, which
// keeps each name at its document's index.
tally::ResultDocument TotalOfValues(std::vector<std::pair<std::string, tally::ResultDocument>> folders) {
  std::vector<tally::ResultDocument> documents;
  std::vector<std::string> names;
  for (auto& [name, document] : folders) {
    names.push_back(name);
    documents.push_back(std::move(document));
  }
  return tally::TotalDocument(std::move(documents), std::move(names));
}

}  // namespace testing_support
