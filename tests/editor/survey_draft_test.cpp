// The survey being edited: questions added, removed and moved, kinds changed, choices kept without gaps,
// and a refused text leaving the draft as it was.
#include "editor/survey_draft.h"

#include <gtest/gtest.h>

#include "editor/answer_files_present.h"
#include "support/scratch_folder.h"
#include "support/sjis.h"
#include "survey/definition.h"
#include "survey/definition_save.h"

namespace {

using editor::Field;
using editor::SurveyDraft;
using survey::DefinitionField;
using survey::QuestionKind;
using survey::RefusalReason;
using testing_support::Sjis;

// A draft of `count` questions worded "Q1", "Q2", ...
SurveyDraft DraftOf(int count) {
  SurveyDraft draft;
  for (int q = 1; q <= count; ++q) {
    // Checked here as well, since a count above ten would otherwise give a shorter draft without a
    // word.
    EXPECT_TRUE(draft.addQuestion());
    EXPECT_FALSE(draft.setWording(q, "Q" + std::to_string(q)));
  }
  return draft;
}

// Joins the wordings in order with a comma after each, so two questions give "Q1,Q2," and one
// comparison checks both their order and their number.
std::string Wordings(const SurveyDraft& draft) {
  std::string out;
  for (int q = 1; q <= draft.questionCount(); ++q) out += draft.question(q).text + ",";
  return out;
}

TEST(SurveyDraft, GivesTheSurveyAsTypedInCp932) {
  SurveyDraft draft;
  EXPECT_FALSE(draft.changed());
  EXPECT_FALSE(draft.setTitle("給食アンケート"));
  EXPECT_FALSE(draft.setDescription("今月の給食について"));
  ASSERT_TRUE(draft.addQuestion());
  EXPECT_FALSE(draft.setWording(1, "おいしい？"));
  EXPECT_FALSE(draft.setChoice(1, 1, "はい"));
  EXPECT_FALSE(draft.setChoice(1, 2, "いいえ"));
  ASSERT_TRUE(draft.addQuestion());
  // Question 1 is left alone, so the check below also shows that a new question starts as
  // OneChoice.
  draft.setKind(2, QuestionKind::FreeText);
  EXPECT_TRUE(draft.changed());

  // survey() hands out the texts as CP932 bytes although the setters took UTF-8, hence the Sjis()
  // around the expected values.
  const survey::Survey s = draft.survey();
  EXPECT_EQ(s.title, Sjis("給食アンケート"));
  EXPECT_EQ(s.description, Sjis("今月の給食について"));
  EXPECT_EQ(s.questions[1].kind, QuestionKind::OneChoice);
  EXPECT_EQ(s.questions[1].text, Sjis("おいしい？"));
  EXPECT_EQ(s.questions[1].choice(2), Sjis("いいえ"));
  EXPECT_EQ(s.questions[2].kind, QuestionKind::FreeText);
  // Questions count from 1, and the places after the last one used are there but undefined.
  EXPECT_FALSE(s.questions[3].defined());
  draft.markSaved();
  EXPECT_FALSE(draft.changed());
}

TEST(SurveyDraft, ARefusedTextLeavesWhatWasThere) {
  SurveyDraft draft = DraftOf(1);
  EXPECT_FALSE(draft.setChoice(1, 1, "はい"));
  // Clears the changed flag that the setup raised, so the check at the end sees only what the
  // refused call did.
  draft.markSaved();
  // The heart has no CP932 code. The two good characters before it must not be stored either: a
  // text is taken whole or not at all.
  const auto refusal = draft.setChoice(1, 1, "はい♥");
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->field, (Field{DefinitionField::Choice, 1, 1}));
  EXPECT_EQ(draft.question(1).choice(1), Sjis("はい"));
  EXPECT_FALSE(draft.changed());
}

// What the definition's format cannot carry is refused in the field it was typed in, by the definition's
// own check, with its message; each field by itself, wherever it is.
struct FormatCase {
  // Becomes the last part of the test's name, where GoogleTest accepts only letters, digits and
  // underscores.
  const char* name;
  // Given as kind, question, choice; the title and the description need only the kind.
  Field field;
  const char* typed;
  RefusalReason reason;
  const char* message;
  std::optional<Field> refused;  // the field the refusal names, when not the one typed in
};

class SurveyDraftFormat : public testing::TestWithParam<FormatCase> {};

// Types one bad text into a fresh draft of three questions without choices, then checks the field,
// reason and message of the refusal, and that the draft still counts as unchanged.
TEST_P(SurveyDraftFormat, IsRefusedWhereTyped) {
  const FormatCase& c = GetParam();
  SurveyDraft draft = DraftOf(3);
  draft.setKind(3, QuestionKind::FreeText);  // its choices are kept, and checked, all the same
  draft.markSaved();
  std::optional<editor::FieldRefusal> refusal;
  // Each kind of field has its own setter, so the case's field decides which one gets the text and
  // which numbers go with it.
  switch (c.field.kind) {
    case DefinitionField::Title:
      refusal = draft.setTitle(c.typed);
      break;
    case DefinitionField::Description:
      refusal = draft.setDescription(c.typed);
      break;
    case DefinitionField::Wording:
      refusal = draft.setWording(c.field.question, c.typed);
      break;
    case DefinitionField::Choice:
      refusal = draft.setChoice(c.field.question, c.field.choice, c.typed);
      break;
  }
  ASSERT_TRUE(refusal);
  // The two differ when the fault lies elsewhere: typing into choice 2 while choice 1 is empty
  // names choice 1.
  EXPECT_EQ(refusal->field, c.refused.value_or(c.field));
  // Set when the definition's format forbids the text; a character that cannot be encoded leaves
  // it empty, so it has to be checked before it is read.
  ASSERT_TRUE(refusal->format);
  EXPECT_EQ(refusal->format->reason, c.reason);
  EXPECT_EQ(editor::RefusalMessage(*refusal), c.message);
  EXPECT_FALSE(draft.changed());
}

// The control characters are spread over all four kinds of field. The tag case aims at question 3
// because that one was made free text, and the last case relies on question 2 having no choices
// yet.
INSTANTIATE_TEST_SUITE_P(
    Cases, SurveyDraftFormat,
    testing::Values(FormatCase{"title_line_break",
                               {DefinitionField::Title},
                               "一\n二",
                               RefusalReason::ControlCharacter,
                               "タイトルに改行や制御文字は使えません",
                               std::nullopt},
                    FormatCase{"description_tab",
                               {DefinitionField::Description},
                               "a\tb",
                               RefusalReason::ControlCharacter,
                               "説明に改行や制御文字は使えません",
                               std::nullopt},
                    FormatCase{"wording_ctrl_z",
                               {DefinitionField::Wording, 2},
                               "\x1a",
                               RefusalReason::ControlCharacter,
                               "第2問の質問文に改行や制御文字は使えません",
                               std::nullopt},
                    FormatCase{"choice_carriage_return",
                               {DefinitionField::Choice, 1, 1},
                               "a\r",
                               RefusalReason::ControlCharacter,
                               "第1問の選択肢1に改行や制御文字は使えません",
                               std::nullopt},
                    FormatCase{"choice_tag",
                               {DefinitionField::Choice, 3, 1},
                               "[R]はい",
                               RefusalReason::ChoiceStartsWithTag,
                               "第3問の選択肢1が「[R]」で始まっています。この行は次の質問として読まれるため使えません",
                               std::nullopt},
                    FormatCase{"choice_after_empty",
                               {DefinitionField::Choice, 2, 2},
                               "二",
                               RefusalReason::EmptyChoice,
                               "第2問の選択肢1が空です。空の行で選択肢が終わるため、空の選択肢の後に選択肢は置けません",
                               Field{DefinitionField::Choice, 2, 1}}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// Wherever lines 1 and 2 and a wording are read whole, a tag is theirs; in a choice only at its start.
TEST(SurveyDraft, TakesTagsWhereTheReaderTakesThemAsText) {
  SurveyDraft draft = DraftOf(1);
  EXPECT_FALSE(draft.setTitle("[R]タイトル"));
  EXPECT_FALSE(draft.setDescription("[T]"));
  EXPECT_FALSE(draft.setWording(1, "[C]どれ"));
  // Tags are uppercase and count only from the first byte of the line, so a lowercase one, one
  // after a space and one after other text are all plain choices.
  EXPECT_FALSE(draft.setChoice(1, 1, "[r]小文字"));
  EXPECT_FALSE(draft.setChoice(1, 2, " [R]"));
  EXPECT_FALSE(draft.setChoice(1, 3, "はい[R]"));
}

// An empty line ends the choices: no choice may be emptied with one after it, nor filled after an empty one;
// the refusal names the empty one.
TEST(SurveyDraft, ChoicesHaveNoGaps) {
  SurveyDraft draft = DraftOf(1);
  // With no choice filled yet, the refusal names choice 1, the first gap, and not choice 2, the
  // one just before the field typed in.
  const auto skipped = draft.setChoice(1, 3, "三");
  ASSERT_TRUE(skipped);
  EXPECT_EQ(skipped->format->reason, RefusalReason::EmptyChoice);
  EXPECT_EQ(skipped->field, (Field{DefinitionField::Choice, 1, 1}));
  // Filling in order works because each choice follows a filled one; this also shows that the
  // refusal above left nothing behind in choice 3.
  for (int c = 1; c <= 3; ++c) EXPECT_FALSE(draft.setChoice(1, c, std::to_string(c)));
  // Choice 3 is still filled, so emptying choice 2 would cut it off from the list when the file is
  // read.
  const auto emptied = draft.setChoice(1, 2, "");
  ASSERT_TRUE(emptied);
  EXPECT_EQ(emptied->field, (Field{DefinitionField::Choice, 1, 2}));
  EXPECT_EQ(draft.choiceCount(1), 3);
  EXPECT_FALSE(draft.setChoice(1, 3, ""));  // the last one may go
  EXPECT_EQ(draft.choiceCount(1), 2);
  // A question has five choices. A number outside them is a mistake of the caller and not of the
  // teacher, so it throws instead of giving a refusal.
  EXPECT_THROW(draft.setChoice(1, 6, "6"), std::out_of_range);  // there is no sixth choice
}

TEST(SurveyDraft, QuestionsAreAddedUpToTenRemovedAndMoved) {
  SurveyDraft draft = DraftOf(10);
  // Ten is the limit, and an eleventh question is turned down with false, not with an exception.
  EXPECT_FALSE(draft.addQuestion());
  draft.removeQuestion(1);
  // The numbers close up after each removal: once Q1 is gone Q10 is number 9, so this takes Q10
  // and leaves Q2 to Q9.
  draft.removeQuestion(9);
  EXPECT_EQ(Wordings(draft), "Q2,Q3,Q4,Q5,Q6,Q7,Q8,Q9,");
  // Moving number 3 up turns Q2,Q3,Q4 into Q2,Q4,Q3; moving number 1 down then gives Q4,Q2,Q3.
  EXPECT_TRUE(draft.moveQuestionUp(3));
  EXPECT_TRUE(draft.moveQuestionDown(1));
  // The first question cannot go up nor the last of the eight down; both calls return false and
  // change nothing.
  EXPECT_FALSE(draft.moveQuestionUp(1));
  EXPECT_FALSE(draft.moveQuestionDown(8));
  EXPECT_EQ(Wordings(draft), "Q4,Q2,Q3,Q5,Q6,Q7,Q8,Q9,");
  EXPECT_FALSE(draft.survey().questions[9].defined());
  EXPECT_THROW(draft.removeQuestion(9), std::out_of_range);
}

TEST(SurveyDraft, ChoicesAreRemovedAndMovedWithinTheFilledOnes) {
  SurveyDraft draft = DraftOf(1);
  // One past the count is the first empty choice, the only one that can be filled without leaving
  // a gap.
  for (const char* c : {"A", "B", "C"}) EXPECT_FALSE(draft.setChoice(1, draft.choiceCount(1) + 1, c));
  EXPECT_TRUE(draft.moveChoiceDown(1, 1));
  // Choice 3 is the last filled one. Moving it into the empty fourth place would leave a gap, so
  // the move is refused.
  EXPECT_FALSE(draft.moveChoiceDown(1, 3));
  draft.removeChoice(1, 3);
  EXPECT_EQ(draft.question(1).choice(1), "B");
  EXPECT_EQ(draft.question(1).choice(2), "A");
  EXPECT_EQ(draft.choiceCount(1), 2);
}

// A free-text question keeps its choices while the teacher changes their mind, but writes none.
TEST(SurveyDraft, AFreeTextQuestionWritesNoChoices) {
  SurveyDraft draft = DraftOf(1);
  EXPECT_FALSE(draft.setChoice(1, 1, "はい"));
  draft.setKind(1, QuestionKind::FreeText);
  // The choices are left out of the survey handed to the writer, while the draft itself keeps them
  // for a later change of kind.
  EXPECT_TRUE(draft.survey().questions[1].choice(1).empty());
  draft.setKind(1, QuestionKind::SeveralChoices);
  EXPECT_EQ(draft.survey().questions[1].choice(1), Sjis("はい"));
}

TEST(SurveyDraft, StartsFromASurveyRead) {
  std::string contents = Sjis("題\n説明\n\n[C]どれ？\nA\nB\n\n[T]感想\n");
  SurveyDraft draft(survey::ParseSurvey(contents));
  // Loading a survey is not an edit, so closing straight afterwards has nothing to ask about.
  EXPECT_FALSE(draft.changed());
  ASSERT_EQ(draft.questionCount(), 2);
  EXPECT_EQ(draft.choiceCount(1), 2);
  EXPECT_EQ(draft.question(2).kind, QuestionKind::FreeText);
  EXPECT_EQ(draft.survey().title, Sjis("題"));
}

// What the editor holds is what the definition's writer saves, and the reader takes back the same survey.
TEST(SurveyDraft, SavedFileReadsBackAsEdited) {
  testing_support::ScratchFolder scratch;
  SurveyDraft draft = DraftOf(3);
  EXPECT_FALSE(draft.setTitle("[R]題〜"));
  // Choice 3 is a single space. It must count as filled, both for the draft and for the reader, or
  // choices 4 and 5 would be lost.
  for (int c = 1; c <= 5; ++c) EXPECT_FALSE(draft.setChoice(1, c, c == 3 ? " " : "選" + std::to_string(c)));
  draft.setKind(2, QuestionKind::FreeText);
  EXPECT_FALSE(draft.setChoice(3, 1, "はい"));
  draft.setKind(3, QuestionKind::SeveralChoices);
  const survey::SurveyFolder folder = survey::OpenStartFolder(scratch.path().string());
  survey::SaveDefinition(folder, draft.survey());
  EXPECT_EQ(survey::ReadSurvey(folder), draft.survey());
  // The 13 bytes are 3 for the tag, 2 for the kanji, 2 for the wave dash stored as 0x8160, and
  // three line ends of 2 each: the title's, the empty description's and the blank line's.
  EXPECT_EQ(scratch.read("data/data0.txt").substr(0, 13), Sjis("[R]題") + "\x81\x60\r\n\r\n\r\n");
}

TEST(AnswerFilesPresent, ToldByTheAnswerFilesOfTheDataFolder) {
  testing_support::ScratchFolder scratch;
  // Opens the folder again for each check, because the data folder only comes into being between
  // them.
  const auto folder = [&] { return survey::OpenStartFolder(scratch.path().string()); };
  EXPECT_FALSE(editor::HasAnswerFiles(folder()));  // no data folder yet
  scratch.write("data/data0.txt", "t\n");
  scratch.write("data/notes.txt", "x");
  // The definition and other files in the data folder do not count as answers.
  EXPECT_FALSE(editor::HasAnswerFiles(folder()));
  scratch.write("data/PC1.ans", "x");
  EXPECT_TRUE(editor::HasAnswerFiles(folder()));
}

}  // namespace
