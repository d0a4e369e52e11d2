#include "cli/message_texts.h"

#include <initializer_list>

#include "cli/command_line.h"

namespace cli {

namespace {

// "%1", "%2" and "%3" in a text stand for what it is about, in that order.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> subjects) {
  std::string filled;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char next = at + 1 < text.size() ? text[at + 1] : '\0';
    if (text[at] == '%' && next >= '1' && static_cast<std::size_t>(next - '1') < subjects.size()) {
      filled += subjects.begin()[next - '1'];
      ++at;
    } else {
      filled += text[at];
    }
  }
  return filled;
}

constexpr Bilingual kFileNameNeeded = {"option '%1' requires a file name", "オプション '%1' にはファイル名が必要です"};
constexpr Bilingual kUnknownOption = {"unrecognized option '%1'", "認識できないオプション '%1' です"};
constexpr Bilingual kNeedsTally = {"option '%1' needs --tally", "オプション '%1' には --tally が必要です"};
constexpr Bilingual kExtraOperand = {"extra operand '%1': only one folder can be given",
                                     "余分なオペランド '%1' があります: 指定できるフォルダーは一つだけです"};
constexpr Bilingual kDesktopWithTally = {"option '%1' cannot be used with --tally",
                                         "オプション '%1' は --tally と一緒には使えません"};
constexpr Bilingual kReportOfOneFolder = {"option '%1' takes the report of one folder only",
                                          "オプション '%1' で書き出せるのは一つのフォルダーのレポートだけです"};
constexpr Bilingual kWorkbookOfOneFolder = {"option '%1' takes the workbook of one folder only",
                                            "オプション '%1' で書き出せるのは一つのフォルダーのワークブックだけです"};

constexpr Bilingual kCrossPairNeeded = {"option '%1' requires two question numbers as A:B",
                                        "オプション '%1' には二つの質問番号を A:B の形で指定して下さい"};
constexpr Bilingual kCrossPairWrong = {
    "invalid argument '%1' for '--cross': give two question numbers 1 to 10 as A:B",
    "'--cross' への引数 '%1' が正しくありません: 1 から 10 の質問番号二つを A:B の形で指定して下さい"};
constexpr Bilingual kNotChoiceQuestion = {"'--cross': question %1 is not a choice question of this survey",
                                          "'--cross': 第%1問目はこのアンケートの選択式の質問ではありません"};

constexpr Bilingual kTryHelp = {"Try '%1 --help' for more information.\n", "詳しくは '%1 --help' を実行して下さい。\n"};

constexpr Bilingual kNoDisplay = {
    "%1: no display; use --tally to tally without a window\n",
    "%1: ディスプレイがありません。ウィンドウなしで集計するには --tally を使って下さい\n"};
constexpr Bilingual kDisplayNotOpened = {
    "%1: cannot open display '%2'; use --tally to tally without a window\n",
    "%1: ディスプレイ '%2' を開けません。ウィンドウなしで集計するには --tally を使って下さい\n"};
constexpr Bilingual kDisplaysNotOpened = {
    "%1: cannot open display '%2' or '%3'; use --tally to tally without a window\n",
    "%1: ディスプレイ '%2' も '%3' も開けません。ウィンドウなしで集計するには --tally を使って下さい\n"};

constexpr Bilingual kFolderNotOpened = {"cannot open folder '%1': %2", "フォルダー '%1' を開けません: %2"};
constexpr Bilingual kNoSurvey = {"'%1' holds no survey: %2: %3", "フォルダー '%1' にはアンケートがありません: %2: %3"};

constexpr Bilingual kNotRegularFile = {"not a regular file", "通常のファイルではありません"};

constexpr Bilingual kFolderNotOpenedWords = {"cannot open the folder", "フォルダーを開けません"};
constexpr Bilingual kReportNotWrittenWords = {"cannot write the report", "レポートを書き出せません"};
constexpr Bilingual kWorkbookNotWrittenWords = {"cannot write the workbook", "ワークブックを書き出せません"};

constexpr Bilingual kDifferentSurvey = {
    "not the same survey as '%1' (the questions, their kinds, wordings or choices differ); no total written",
    "'%1' と同じアンケートではありません（質問、その種類、文言または選択肢が違います）。合計は出しません"};

constexpr Bilingual kOverAnswerFile = {
    "option '%1': '%2' is an answer file of folder '%3'; nothing was written",
    "オプション '%1': '%2' はフォルダー '%3' の回答ファイルです。何も書き出しませんでした"};
constexpr Bilingual kOverDefinition = {
    "option '%1': '%2' is the survey definition of folder '%3'; nothing was written",
    "オプション '%1': '%2' はフォルダー '%3' のアンケート定義ファイルです。何も書き出しませんでした"};
constexpr Bilingual kOverResultsFile = {
    "option '%1': '%2' is the results file of folder '%3'; nothing was written",
    "オプション '%1': '%2' はフォルダー '%3' の集計結果ファイルです。何も書き出しませんでした"};
constexpr Bilingual kOverOtherOutput = {
    "options '%3' and '%1' both name the file '%2'; nothing was written",
    "オプション '%3' と '%1' に同じファイル '%2' が指定されています。何も書き出しませんでした"};

constexpr Bilingual kNoTotal = {"no total is written, as this folder could not be counted in it",
                                "このフォルダーを合計に入れられないため、合計は出しません"};

const Bilingual& TextOf(WrongUse wrong) {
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
    case WrongUse::ReportOfOneFolder:
      break;
  }
  return kReportOfOneFolder;
}

}  // namespace

std::string WrongUseText(WrongUse wrong, std::string_view subject, Language language) {
  return Filled(TextOf(wrong).in(language), {subject});
}

std::string TryHelpText(Language language) { return Filled(kTryHelp.in(language), {kProgramName}); }

std::string NoDisplayText(Language language) { return Filled(kNoDisplay.in(language), {kProgramName}); }

std::string DisplaysNotOpenedText(const std::vector<std::string>& displays, Language language) {
  if (displays.size() >= 2) {
    return Filled(kDisplaysNotOpened.in(language), {kProgramName, displays[0], displays[1]});
  }
  return Filled(kDisplayNotOpened.in(language), {kProgramName, displays.empty() ? "" : displays[0]});
}

std::string FolderNotOpenedText(std::string_view folder, std::string_view reason, Language language) {
  return Filled(kFolderNotOpened.in(language), {folder, reason});
}

std::string NoSurveyText(std::string_view folder, std::string_view file, std::string_view reason, Language language) {
  return Filled(kNoSurvey.in(language), {folder, file, reason});
}

std::string NotChoiceQuestionText(int number, Language language) {
  return Filled(kNotChoiceQuestion.in(language), {std::to_string(number)});
}

std::string_view NotRegularFileWords(Language language) { return kNotRegularFile.in(language); }

std::string_view FolderNotOpenedWords(Language language) { return kFolderNotOpenedWords.in(language); }

std::string_view ReportNotWrittenWords(Language language) { return kReportNotWrittenWords.in(language); }

std::string_view WorkbookNotWrittenWords(Language language) { return kWorkbookNotWrittenWords.in(language); }

std::string OutputRefusedText(tally::ProtectedFiles::Kind kind, std::string_view option, std::string_view file,
                              std::string_view other, Language language) {
  using Kind = tally::ProtectedFiles::Kind;
  const Bilingual& text = kind == Kind::AnswerFile    ? kOverAnswerFile
                          : kind == Kind::Definition  ? kOverDefinition
                          : kind == Kind::ResultsFile ? kOverResultsFile
                                                      : kOverOtherOutput;
  return Filled(text.in(language), {option, file, other});
}

std::string DifferentSurveyText(std::string_view first, Language language) {
  return Filled(kDifferentSurvey.in(language), {first});
}

std::string_view NoTotalWords(Language language) { return kNoTotal.in(language); }

}  // namespace cli
