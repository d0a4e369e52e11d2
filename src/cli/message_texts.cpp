/*
 * Makes the terminal messages by choosing a sentence, taking it in the wanted language and filling
 * in its values. Each constant pairs the English and the Japanese of a fixed text: a
 * BilingualSentence where there are values to fill in, a Bilingual where the words are handed out
 * as they stand. TryHelpText, NoDisplayText and DisplaysNotOpenedText give complete lines with
 * their line end; the other functions leave that to the caller.
 */
#include "cli/message_texts.h"

#include <cstddef>

#include "base/sentence.h"
#include "cli/command_line.h"
#include "cli/serve_texts.h"
#include "cli/terminal_texts.h"

namespace cli {

namespace {

// A message in both languages, each one whole sentence of the list of fixed texts; both have the same parts.
template <std::size_t N>
struct BilingualSentence {
  base::Sentence<N> english;
  base::Sentence<N> japanese;

  // Unlike Bilingual's, this has no fallback: an empty Japanese sentence would be used as it is.
  base::Sentence<N> in(Language language) const { return language == Language::Japanese ? japanese : english; }
};
// Lets the constants below leave out N, the number of values to fill in. It is deduced from both
// sentences, so a pair that differs in it does not compile.
template <std::size_t N>
BilingualSentence(base::Sentence<N>, base::Sentence<N>) -> BilingualSentence<N>;

// English comes first in this and the following pairs. Both have the same type, so a swapped pair
// would compile and show the wrong language.
constexpr BilingualSentence kFileNameNeeded{texts::kFileNameNeededEnglish, texts::kFileNameNeededJapanese};
constexpr BilingualSentence kUnknownOption{texts::kUnknownOptionEnglish, texts::kUnknownOptionJapanese};
constexpr BilingualSentence kNeedsTally{texts::kNeedsTallyEnglish, texts::kNeedsTallyJapanese};
constexpr BilingualSentence kExtraOperand{texts::kExtraOperandEnglish, texts::kExtraOperandJapanese};
constexpr BilingualSentence kDesktopWithTally{texts::kDesktopWithTallyEnglish, texts::kDesktopWithTallyJapanese};
constexpr BilingualSentence kReportOfOneFolder{texts::kReportOfOneFolderEnglish, texts::kReportOfOneFolderJapanese};
constexpr BilingualSentence kWorkbookOfOneFolder{texts::kWorkbookOfOneFolderEnglish,
                                                 texts::kWorkbookOfOneFolderJapanese};
constexpr BilingualSentence kCrossPairNeeded{texts::kCrossPairNeededEnglish, texts::kCrossPairNeededJapanese};
constexpr BilingualSentence kCrossPairWrong{texts::kCrossPairWrongEnglish, texts::kCrossPairWrongJapanese};
constexpr BilingualSentence kNotChoiceQuestion{texts::kNotChoiceQuestionEnglish, texts::kNotChoiceQuestionJapanese};
constexpr BilingualSentence kAddressNeeded{texts::kAddressNeededEnglish, texts::kAddressNeededJapanese};
constexpr BilingualSentence kNeedsServe{texts::kNeedsServeEnglish, texts::kNeedsServeJapanese};
constexpr BilingualSentence kServeWithOther{texts::kServeWithOtherEnglish, texts::kServeWithOtherJapanese};
constexpr BilingualSentence kTryHelp{texts::kTryHelpEnglish, texts::kTryHelpJapanese};
constexpr BilingualSentence kNoDisplay{texts::kNoDisplayEnglish, texts::kNoDisplayJapanese};
constexpr BilingualSentence kDisplayNotOpened{texts::kDisplayNotOpenedEnglish, texts::kDisplayNotOpenedJapanese};
constexpr BilingualSentence kDisplaysNotOpened{texts::kDisplaysNotOpenedEnglish, texts::kDisplaysNotOpenedJapanese};
constexpr BilingualSentence kFolderNotOpened{texts::kFolderNotOpenedEnglish, texts::kFolderNotOpenedJapanese};
constexpr BilingualSentence kNoSurvey{texts::kNoSurveyEnglish, texts::kNoSurveyJapanese};
// Nothing is filled in here, so a Bilingual is enough. As a constexpr view it points to static
// storage, and the views the functions below return stay valid for the whole run.
constexpr Bilingual kNotRegularFile{texts::kNotRegularFileEnglish, texts::kNotRegularFileJapanese};
// Words without values, for a caller that adds its own message; kFolderNotOpened is the sentence
// that takes the folder and the reason.
constexpr Bilingual kFolderNotOpenedWords{texts::kFolderNotOpenedWordsEnglish, texts::kFolderNotOpenedWordsJapanese};
constexpr Bilingual kReportNotWrittenWords{texts::kReportNotWrittenEnglish, texts::kReportNotWrittenJapanese};
constexpr Bilingual kWorkbookNotWrittenWords{texts::kWorkbookNotWrittenEnglish, texts::kWorkbookNotWrittenJapanese};
constexpr BilingualSentence kDifferentSurvey{texts::kDifferentSurveyEnglish, texts::kDifferentSurveyJapanese};
// This and the next three that begin with kOver must take three values each, because
// OutputRefusedText binds them to one reference type.
constexpr BilingualSentence kOverAnswerFile{texts::kOverAnswerFileEnglish, texts::kOverAnswerFileJapanese};
constexpr BilingualSentence kOverDefinition{texts::kOverDefinitionEnglish, texts::kOverDefinitionJapanese};
constexpr BilingualSentence kOverResultsFile{texts::kOverResultsFileEnglish, texts::kOverResultsFileJapanese};
constexpr BilingualSentence kOverOtherOutput{texts::kOverOtherOutputEnglish, texts::kOverOtherOutputJapanese};
constexpr Bilingual kNoTotal{texts::kNoTotalEnglish, texts::kNoTotalJapanese};

// The return type lets in only sentences with one value, the subject, so a wrong use that needs
// two cannot be added here without changing WrongUseText. The reference is to a constant and stays
// valid.
const BilingualSentence<1>& TextOf(WrongUse wrong) {
  switch (wrong) {
    case WrongUse::FileNameNeeded:
      return kFileNameNeeded;
    case WrongUse::UnknownOption:
      return kUnknownOption;
    case WrongUse::NeedsTally:
      return kNeedsTally;
    case WrongUse::ExtraOperand:
      return kExtraOperand;
    case WrongUse::DesktopWithTally:
      return kDesktopWithTally;
    case WrongUse::WorkbookOfOneFolder:
      return kWorkbookOfOneFolder;
    case WrongUse::CrossPairNeeded:
      return kCrossPairNeeded;
    case WrongUse::CrossPairWrong:
      return kCrossPairWrong;
    case WrongUse::AddressNeeded:
      return kAddressNeeded;
    case WrongUse::NeedsServe:
      return kNeedsServe;
    case WrongUse::ServeWithOther:
      return kServeWithOther;
    // Leaves the switch for the return below it, which also gives the function a result for a
    // value outside the enumerators. With no default label, a compiler can warn of an enumerator
    // that is not handled.
    case WrongUse::ReportOfOneFolder:
      break;
  }
  return kReportOfOneFolder;
}

}  // namespace

std::string WrongUseText(WrongUse wrong, std::string_view subject, Language language) {
  // The subject is put in as it was given: for UnknownOption it is the option, for CrossPairWrong
  // the text that is no pair.
  return base::Fill(TextOf(wrong).in(language), {subject});
}

std::string TryHelpText(Language language) { return base::Fill(kTryHelp.in(language), {kProgramName}) + '\n'; }

std::string NoDisplayText(Language language) { return base::Fill(kNoDisplay.in(language), {kProgramName}) + '\n'; }

std::string DisplaysNotOpenedText(const std::vector<std::string>& displays, Language language) {
  // The sentence has room for two names, DISPLAY's first as UnreachableDisplays orders them; a
  // third would not be shown.
  if (displays.size() >= 2) {
    return base::Fill(kDisplaysNotOpened.in(language), {kProgramName, displays[0], displays[1]}) + '\n';
  }
  // An empty list gives an empty name instead of reading displays[0]. The conditional makes a
  // temporary string, which lives until the end of the statement and so through the call of Fill.
  return base::Fill(kDisplayNotOpened.in(language), {kProgramName, displays.empty() ? "" : displays[0]}) + '\n';
}

std::string FolderNotOpenedText(std::string_view folder, std::string_view reason, Language language) {
  // Both languages get the values in the same order, the folder and then the reason.
  return base::Fill(kFolderNotOpened.in(language), {folder, reason});
}

std::string NoSurveyText(std::string_view folder, std::string_view file, std::string_view reason, Language language) {
  // Takes three values, the file between the folder and the reason, so its sentence is of another
  // type than kFolderNotOpened.
  return base::Fill(kNoSurvey.in(language), {folder, file, reason});
}

std::string NotChoiceQuestionText(int number, Language language) {
  // The temporary string of the number lives until the end of the statement, long enough for Fill
  // to read it.
  return base::Fill(kNotChoiceQuestion.in(language), {std::to_string(number)});
}

std::string_view NotRegularFileWords(Language language) { return kNotRegularFile.in(language); }

std::string_view FolderNotOpenedWords(Language language) { return kFolderNotOpenedWords.in(language); }

std::string_view ReportNotWrittenWords(Language language) { return kReportNotWrittenWords.in(language); }

std::string_view WorkbookNotWrittenWords(Language language) { return kWorkbookNotWrittenWords.in(language); }

std::string OutputRefusedText(tally::ProtectedFiles::Kind kind, std::string_view option, std::string_view file,
                              std::string_view other, Language language) {
  using Kind = tally::ProtectedFiles::Kind;
  // A kind that is not one of the three tested gets the text for another output of the command, so
  // a new kind needs its own branch here. All four have one type, so the choice is a reference to
  // a constant and copies nothing.
  const BilingualSentence<3>& text = kind == Kind::AnswerFile    ? kOverAnswerFile
                                     : kind == Kind::Definition  ? kOverDefinition
                                     : kind == Kind::ResultsFile ? kOverResultsFile
                                                                 : kOverOtherOutput;
  return base::Fill(text.in(language), {option, file, other});
}

std::string DifferentSurveyText(std::string_view first, Language language) {
  // Only the first folder's name goes into the sentence; CombiningFolders::write puts the
  // differing folder's name before it.
  return base::Fill(kDifferentSurvey.in(language), {first});
}

std::string_view NoTotalWords(Language language) { return kNoTotal.in(language); }

}  // namespace cli
