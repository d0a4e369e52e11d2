#include "serving/form_decoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "serving/sent_form.h"
#include "survey/survey.h"

namespace {

using serving::DecodeForm;
using serving::FormField;

struct DecodeCase {
  std::string body;
  std::optional<std::vector<FormField>> fields;
};

TEST(FormDecoding, DecodesWhatBrowsersSendAndRefusesWhatIsNoForm) {
  const std::vector<DecodeCase> cases = {
      {"", std::vector<FormField>{}},
      {"a=1&b=2", std::vector<FormField>{{"a", "1"}, {"b", "2"}}},
      {"q2=1&q2=3", std::vector<FormField>{{"q2", "1"}, {"q2", "3"}}},
      {"name=a+b%2Bc", std::vector<FormField>{{"name", "a b+c"}}},
      {"name=%E5%90%8D%e5%89%8d", std::vector<FormField>{{"name", "名前"}}},
      {"a=1&&b=&c", std::vector<FormField>{{"a", "1"}, {"b", ""}, {"c", ""}}},
      {"a=x=y", std::vector<FormField>{{"a", "x=y"}}},
      {"a=%00", std::vector<FormField>{{"a", std::string(1, '\0')}}},
      {"a=%", std::nullopt},
      {"a=%4", std::nullopt},
      {"a=%zz", std::nullopt},
      {"a=%FF", std::nullopt},        // no UTF-8
      {"a=%E5%90", std::nullopt},     // a character cut short
      {"%C0%AF=1", std::nullopt},     // an overlong form in a name
      {"a=%ED%A0%80", std::nullopt},  // a surrogate
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.body);
    EXPECT_EQ(DecodeForm(c.body), c.fields);
  }
}

// A field's name is a question of the survey or nothing of the form: a sign or a number outside 1 to 10 never
// reaches the survey's table (a "q-2" from a hand-made request once did, and ended the server).
TEST(SentForm, AFieldNamedForNoQuestionOfTheSurveyIsNoForm) {
  survey::Survey survey;
  survey.questions[1].kind = survey::QuestionKind::OneChoice;
  survey.questions[1].text = "a";
  survey.questions[1].choices = {"1", "2"};
  const std::vector<std::pair<std::string, bool>> cases = {
      {"q1", true},   {"q2", false},  {"q0", false},  {"q-2", false}, {"q-0", false}, {"q+1", false},
      {"q01", false}, {"q11", false}, {"q10", false}, {"q", false},   {"qq", false},  {"q1x", false},
  };
  for (const auto& [name, taken] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(serving::ReadSentForm(survey, {{name, "1"}}).has_value(), taken);
  }
}

}  // namespace
