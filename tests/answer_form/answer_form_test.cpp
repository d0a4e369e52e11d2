// The answering form without a window: what it offers for each kind of question, what picks and texts
// become, and what sending does with a form that is full, empty or refused.
#include "answer_form/answer_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "answer_form/writer_sender.h"
#include "answering/answer_file_bytes.h"
#include "answering/answer_file_writer.h"
#include "base/errors.h"
#include "support/lunch_survey.h"
#include "support/scratch_folder.h"
#include "support/sjis.h"
#include "survey/definition.h"

namespace {

using answer_form::AnswerForm;
using answer_form::Control;
using answer_form::SendOutcome;
using testing_support::Sjis;

// Keeps what it was sent; refuses as the writer does, or fails as a full disk does, when told to.
class FakeSender : public answer_form::AnswerSender {
 public:
  // A set refusal wins over diskFull, and both throw before anything is stored. The name is
  // numbered after the push, so the first answer is "answer1.ans".
  base::Bytes send(const answering::Answers& answers) override {
    if (refusal) throw answering::RefusedAnswers(*refusal);
    if (diskFull) throw base::FileError(base::ErrorCode::DiskFull);
    sent.push_back(answers);
    return "answer" + std::to_string(sent.size()) + ".ans";
  }
  std::optional<answering::AnswerRefusal> refusal;
  bool diskFull = false;
  std::vector<answering::Answers> sent;
};

// Parses a definition held in memory, so that a form can be tested without a survey folder.
survey::Survey SurveyOf(const std::string& definition) {
  std::string bytes = definition;
  return survey::ParseSurvey(bytes);
}

class AnswerFormTest : public ::testing::Test {
 protected:
  // Declared before the form, which is given it on construction: members are made in the order
  // they are declared.
  FakeSender sender;
  AnswerForm form{SurveyOf(testing_support::LunchSurvey()), "PC-3A-01", sender};
};

TEST_F(AnswerFormTest, OffersEachQuestionInOrderWithTheControlOfItsKind) {
  const auto& questions = form.questions();
  ASSERT_EQ(questions.size(), 3u);
  EXPECT_EQ(questions[0].number, 1);
  EXPECT_EQ(questions[0].control, Control::OneChoice);
  EXPECT_EQ(questions[0].wording, Sjis("給食はおいしいですか？"));
  EXPECT_EQ(questions[0].choices,
            (std::vector<base::Bytes>{Sjis("とてもおいしい"), Sjis("おいしい"), Sjis("ふつう"), Sjis("おいしくない")}));
  EXPECT_EQ(questions[1].control, Control::OneLine);
  // A free-text question offers an empty list of choices.
  EXPECT_TRUE(questions[1].choices.empty());
  EXPECT_EQ(questions[2].number, 3);
  EXPECT_EQ(questions[2].control, Control::SeveralChoices);
  EXPECT_EQ(questions[2].choices.size(), 2u);
  EXPECT_EQ(form.computer(), "PC-3A-01");
}

TEST_F(AnswerFormTest, OneChoiceKeepsTheLastPickSeveralChoicesKeepEach) {
  form.pick(1, 2);
  form.pick(1, 4);
  form.pick(3, 1);
  form.pick(3, 2);
  form.pick(3, 1, false);
  const answering::Answers& answers = form.answers();
  // Choices are numbered from 1 but stored from index 0: choice 4 sits at index 3, and the earlier
  // pick of choice 2 is gone.
  EXPECT_EQ(answers.question(1).picked, (std::array<bool, 5>{false, false, false, true, false}));
  EXPECT_EQ(answers.question(3).picked, (std::array<bool, 5>{false, true, false, false, false}));
  form.pick(1, 4, false);
  // Even a one-choice question can go back to no pick at all.
  EXPECT_EQ(form.answers().question(1).picked, (std::array<bool, 5>{}));
}

TEST_F(AnswerFormTest, RefusesPicksAndTextsTheQuestionDoesNotOffer) {
  EXPECT_THROW(form.pick(1, 5), std::out_of_range);  // four choices
  // Choice numbers start at 1, so 0 is refused like one past the end.
  EXPECT_THROW(form.pick(1, 0), std::out_of_range);
  EXPECT_THROW(form.pick(2, 1), std::out_of_range);  // free text
  EXPECT_THROW(form.setText(1, "x"), std::out_of_range);
  EXPECT_THROW(form.setText(4, "x"), std::out_of_range);  // no question 4
}

TEST_F(AnswerFormTest, SendsWhatWasGivenAndClearsForTheNextPupil) {
  form.setName("山田");
  form.pick(1, 1);
  form.setText(2, "おかわりしたい");
  form.pick(3, 2);
  const SendOutcome outcome = form.send();
  EXPECT_EQ(outcome.kind, SendOutcome::Kind::Sent);
  EXPECT_EQ(outcome.fileName, "answer1.ans");
  // An ASSERT, because the next line reads the first element.
  ASSERT_EQ(sender.sent.size(), 1u);
  const answering::Answers& sent = sender.sent[0];
  EXPECT_EQ(sent.computer, "PC-3A-01");
  EXPECT_EQ(sent.name, "山田");
  EXPECT_TRUE(sent.question(1).pick(1));
  EXPECT_EQ(sent.question(2).text, "おかわりしたい");
  EXPECT_TRUE(sent.question(3).pick(2));

  // The next pupil finds an empty form on the same computer.
  EXPECT_FALSE(form.anythingGiven());
  // The computer's name survives the clearing and does not count as something given.
  EXPECT_EQ(form.answers().computer, "PC-3A-01");
  EXPECT_EQ(form.answers().name, "");
  EXPECT_EQ(form.answers().question(2).text, "");
}

TEST_F(AnswerFormTest, AnyOneThingGivenIsSentAnAnonymousFormToo) {
  struct Case {
    const char* what;
    // Lambdas without captures convert to this plain function pointer.
    void (*fill)(AnswerForm&);
  };
  const Case cases[] = {
      {"a name alone", [](AnswerForm& f) { f.setName("A"); }},
      {"one pick, no name", [](AnswerForm& f) { f.pick(3, 1); }},
      {"a text, no name", [](AnswerForm& f) { f.setText(2, " "); }},
  };
  // The cases share one form. Each successful send clears it, so the next case starts from an
  // empty form and is sent on the strength of its own entry alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.fill(form);
    EXPECT_EQ(form.send().kind, SendOutcome::Kind::Sent);
  }
  // One answer per case; the sender would also have kept any extra one.
  EXPECT_EQ(sender.sent.size(), 3u);
}

TEST_F(AnswerFormTest, NothingGivenIsNotSent) {
  // The form has its computer's name from the start, and that alone is not enough to send.
  EXPECT_EQ(form.send().kind, SendOutcome::Kind::NothingGiven);
  // A pick taken back and a text typed and erased leave nothing either.
  form.pick(3, 1);
  form.pick(3, 1, false);
  form.setText(2, "x");
  form.setText(2, "");
  EXPECT_EQ(form.send().kind, SendOutcome::Kind::NothingGiven);
  EXPECT_TRUE(sender.sent.empty());
}

TEST_F(AnswerFormTest, ARefusalIsToldAndTheFormKeepsWhatWasTyped) {
  // The position matches the name typed below: 山田 takes 3 + 3 = 6 bytes, so the emoji starts at
  // byte 6 and is the third character.
  sender.refusal = answering::AnswerRefusal{
      answering::AnswerField::kName, 0, answering::RefusalReason::kNotCp932, U'\U0001F600', 6, 3};
  form.setName("山田\xF0\x9F\x98\x80");
  form.pick(1, 3);
  form.setText(2, "おかわり");
  const SendOutcome outcome = form.send();
  EXPECT_EQ(outcome.kind, SendOutcome::Kind::Refused);
  EXPECT_EQ(outcome.message, answering::RefusalMessage(*sender.refusal));  // shows the character itself
  // The refusal itself comes back beside the message, so a caller can tell which field it
  // concerns.
  EXPECT_EQ(outcome.refusal, sender.refusal);
  EXPECT_EQ(form.answers().name, "山田\xF0\x9F\x98\x80");
  EXPECT_TRUE(form.answers().question(1).pick(3));
  EXPECT_EQ(form.answers().question(2).text, "おかわり");

  // A disk that fails is told in the error box's words; the form stays too.
  sender.refusal.reset();
  // The refusal had to be reset first, since the fake sender looks at it before diskFull and would
  // never reach this failure.
  sender.diskFull = true;
  const SendOutcome failed = form.send();
  EXPECT_EQ(failed.kind, SendOutcome::Kind::Refused);
  EXPECT_EQ(failed.message, "ディスクがいっぱいです.");  // as the error box words it
  // Both failures have the kind Refused; an empty refusal is what sets the disk's failure apart.
  EXPECT_FALSE(failed.refusal);
  EXPECT_TRUE(form.anythingGiven());

  // Once mended it goes.
  sender.diskFull = false;
  // The name is replaced, while the text checked below is still the one typed before the two
  // failures.
  form.setName("山田");
  EXPECT_EQ(form.send().kind, SendOutcome::Kind::Sent);
  // Index 0, as neither failed attempt left anything with the sender.
  EXPECT_EQ(sender.sent.at(0).question(2).text, "おかわり");
}

TEST(AnswerFormSurvey, ASurveyWithoutQuestionsStillTakesAName) {
  FakeSender sender;
  // A title, a description and no question: the name is then the one thing a pupil can give.
  AnswerForm form(SurveyOf(Sjis("名簿\n名前を書いてください\n\n")), "PC", sender);
  EXPECT_TRUE(form.questions().empty());
  EXPECT_EQ(form.send().kind, SendOutcome::Kind::NothingGiven);
  form.setName("佐藤");
  EXPECT_EQ(form.send().kind, SendOutcome::Kind::Sent);
}

TEST(AnswerFormSurvey, AChoiceQuestionWithoutChoicesOffersNone) {
  FakeSender sender;
  // Two choice questions without a choice line, the second without a wording as well. Both still
  // appear in the form.
  AnswerForm form(SurveyOf(Sjis("t\nd\n\n[R]どれ？\n\n[C]\n")), "PC", sender);
  ASSERT_EQ(form.questions().size(), 2u);
  EXPECT_TRUE(form.questions()[0].choices.empty());
  EXPECT_EQ(form.questions()[1].wording, "");
  // With no choices, even number 1 is out of range.
  EXPECT_THROW(form.pick(1, 1), std::out_of_range);
}

// The lunch survey's folder, its data folder holding the definition alone.
struct LunchFolder : testing_support::ScratchFolder {
  LunchFolder() { write("data/data0.txt", testing_support::LunchSurvey()); }
};

// The program's sender: the answer writer into the survey's data folder.
class AnswerFormWriting : public ::testing::Test {
 protected:
  // The order of these members matters: the folder is opened from the scratch path, the survey
  // read from the folder, the sender made from both and the form from survey and sender. Moving
  // one up would use a member not yet constructed.
  LunchFolder scratch;
  survey::SurveyFolder folder = survey::OpenStartFolder(scratch.path().string());
  survey::Survey survey = survey::ReadSurvey(folder);
  answer_form::WriterSender sender{folder, survey};
  AnswerForm form{survey, "PC-3A-01", sender};
};

TEST_F(AnswerFormWriting, WritesTheWritersAnswerFileAndNothingWhenRefused) {
  form.setName("山田\xF0\x9F\x98\x80");
  form.pick(1, 2);
  form.setText(2, "おかわり");
  const SendOutcome refused = form.send();
  ASSERT_EQ(refused.kind, SendOutcome::Kind::Refused);
  ASSERT_TRUE(refused.refusal);
  EXPECT_EQ(refused.refusal->field, answering::AnswerField::kName);
  // The message must show the very character that was refused, as UTF-8.
  EXPECT_NE(refused.message.find("\xF0\x9F\x98\x80"), std::string::npos) << refused.message;
  // The definition is still the only entry, so the refused answer left no file behind, not even a
  // partial one.
  EXPECT_EQ(testing_support::SortedEntries(scratch.path() / "data"), std::vector<std::string>{"data0.txt"});

  form.setName("山田");
  // Worked out before sending, because a successful send clears the answers it is made from.
  const base::Bytes expected = answering::AnswerFileBytes(survey, form.answers());
  const SendOutcome sent = form.send();
  ASSERT_EQ(sent.kind, SendOutcome::Kind::Sent);
  EXPECT_EQ(scratch.read("data/" + sent.fileName), expected);
  // The name went in as UTF-8 and stands in the file as CP932.
  EXPECT_NE(expected.find(Sjis("山田")), std::string::npos);
}

TEST_F(AnswerFormWriting, ADataFolderGoneSinceTheStartIsToldAndTheFormKept) {
  // The fixture has already read the survey, so the missing folder is first met when sending.
  std::filesystem::remove_all(scratch.path() / "data");
  form.setName("山田");
  const SendOutcome outcome = form.send();
  EXPECT_EQ(outcome.kind, SendOutcome::Kind::Refused);
  EXPECT_FALSE(outcome.message.empty());
  EXPECT_EQ(form.answers().name, "山田");
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / "data"));  // never made here
}

}  // namespace
