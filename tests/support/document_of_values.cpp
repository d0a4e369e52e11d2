#include "support/document_of_values.h"

#include "base/numbered.h"
#include "support/sjis.h"
#include "tally/respondent_rows.h"
#include "tally/tally_run.h"

namespace testing_support {

survey::Survey SurveyOf(const SurveyValues& values) {
  survey::Survey survey;
  survey.title = Sjis(values.title);
  survey.description = Sjis(values.description);
  int number = 0;
  for (const QuestionValues& question : values.questions) {
    survey::Question& defined = survey.questions[++number];
    defined.kind = question.kind;
    defined.text = Sjis(question.wording);
    for (std::size_t choice = 0; choice < question.choices.size() && choice < defined.choices.size(); ++choice) {
      defined.choices[choice] = Sjis(question.choices[choice]);
    }
  }
  return survey;
}

tally::ResultDocument DocumentOfValues(const SurveyValues& values, const std::vector<RespondentValues>& respondents,
                                       std::chrono::system_clock::time_point talliedAt) {
  // The run is fed the calls the walk of each answer file makes, so that every figure is summed as a tally
  // sums it.
  tally::RespondentRows rows;
  tally::TallyRun run(rows);
  for (const RespondentValues& respondent : respondents) {
    run.startRow();
    run.identity(Sjis(respondent.computerName), Sjis(respondent.name));
    for (int question = 1; question <= survey::kQuestions; ++question) {
      if (const auto picks = respondent.choices.find(question); picks != respondent.choices.end()) {
        int choice = 0;
        for (const int value : picks->second) run.choiceValue(question, ++choice, std::to_string(value));
        run.choiceSectionEnd(question);
      }
      if (const auto answer = respondent.answers.find(question); answer != respondent.answers.end()) {
        run.freeTextAnswer(question, Sjis(answer->second));
      }
    }
  }
  return {tally::SummarizeTally(SurveyOf(values), run, respondents.size()), talliedAt};
}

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
