/*
 * Walks a definition's lines the way its reading does, but keeps what is passed over. The place in
 * the file and the counts of questions and choices decide for each line from the fourth on whether
 * it counts as taken or is listed, and the look of its beginning can then change the reason. The
 * walk is separate from ParseSurvey, so a change to which lines that one takes has to be made here
 * too, or the notice would no longer match the survey. The resulting list is turned into one
 * message of limited length.
 */
#include "survey/skipped_lines.h"

#include <cstdint>
#include <initializer_list>
#include <string>

#include "base/cp932.h"
#include "base/encoding_guess.h"
#include "base/error_texts.h"
#include "base/sentence.h"
#include "base/text.h"
#include "base/text_lines.h"
#include "survey/definition.h"
#include "survey/definition_texts.h"

namespace survey {

namespace {

constexpr std::size_t kShownChars = 40;

bool IsQuestionLine(std::string_view line) { return !QuestionTagOf(line).empty(); }

// Takes `one` of the characters at `at`, stepping over it.
bool TakeOneOf(std::string_view line, std::size_t& at, std::initializer_list<std::string_view> one) {
  // `at` moves only past a full match, so it never exceeds the line's size, where substr would
  // throw; at the end the empty rest matches nothing.
  for (std::string_view c : one) {
    if (line.substr(at, c.size()) == c) {
      at += c.size();
      return true;
    }
  }
  return false;
}

constexpr std::string_view kFullWidthSpace = "\x81\x40";

// Whether the line begins with something a writer meant as a tag: half- or full-width brackets around R, C
// or T in either width and case, after any spaces. Every piece is a whole character, so the steps stay on
// character boundaries.
bool LooksLikeTag(std::string_view line) {
  std::size_t at = 0;
  while (TakeOneOf(line, at, {" ", "\t", kFullWidthSpace})) {
  }
  return TakeOneOf(line, at, {"[", "\x81\x6d"}) &&
         TakeOneOf(
             line, at,
             {"R", "C", "T", "r", "c", "t", "\x82\x71", "\x82\x62", "\x82\x73", "\x82\x92", "\x82\x83", "\x82\x94"}) &&
         TakeOneOf(line, at, {"]", "\x81\x6e"});
}

bool OnlySpaces(std::string_view line) {
  std::size_t at = 0;
  while (TakeOneOf(line, at, {" ", "\t", kFullWidthSpace})) {
  }
  return at == line.size();
}

// Where the reading stands between the lines, as ParseSurvey goes through them.
enum class Place { BeforeQuestions, Choices, ExtraChoices, AfterEmptyLine, AfterFreeText, ExtraQuestion };

SkipReason ReasonOf(Place place) {
  switch (place) {
    case Place::ExtraChoices:
      return SkipReason::ExtraChoice;
    case Place::AfterEmptyLine:
      return SkipReason::AfterEmptyLine;
    case Place::AfterFreeText:
      return SkipReason::AfterFreeText;
    case Place::ExtraQuestion:
      return SkipReason::ExtraQuestion;
    case Place::BeforeQuestions:
    case Place::Choices:
      break;
  }
  // Place::Choices never gets here from SkippedLines, which moves on to ExtraChoices before it
  // asks for a reason.
  return SkipReason::BeforeQuestions;
}

}  // namespace

std::vector<SkippedLine> SkippedLines(std::string_view contents) {
  const bool utf8 = base::IsUtf8RatherThanCp932(contents);
  std::string copy(contents);  // the lines are split in place
  std::vector<std::string_view> lines;
  lines.resize(base::SplitTextLinesInPlace(copy, lines));

  std::vector<SkippedLine> skipped;
  const auto skip = [&](std::size_t number, std::string_view line, SkipReason reason) {
    // Declared out here because `cp932` may view its bytes until the text is made. A line that
    // cannot be converted is shown with its raw bytes.
    base::Cp932Encoded encoded;
    if (utf8) encoded = base::Cp932FromUtf8(line);
    const std::string_view cp932 = utf8 && encoded.ok() ? std::string_view(encoded.bytes) : line;
    if (OnlySpaces(cp932)) return;
    // Kept short: a hostile line of any length is listed at the cost of a few dozen characters.
    base::Bytes text = base::ShortenInMiddle(cp932, kShownChars, base::texts::kQuoteCut);
    if (reason == SkipReason::LineThree) {
      if (!LooksLikeTag(text)) return;  // line 3 holds anything
    } else if (LooksLikeTag(text) && !IsQuestionLine(text)) {
      // A near-tag such as "[r]" replaces the reason given by the place, as the tag's form is what
      // kept the line from starting a question.
      reason = SkipReason::TagForm;
    }
    skipped.push_back({number, std::move(text), reason});
  };

  if (lines.size() >= 3) skip(3, lines[2], SkipReason::LineThree);
  Place place = Place::BeforeQuestions;
  int questions = 0;
  int choices = 0;
  for (std::size_t number = 4; number <= lines.size(); ++number) {
    const std::string_view line = lines[number - 1];
    if (IsQuestionLine(line)) {
      if (questions == kQuestions) {
        skip(number, line, SkipReason::ExtraQuestion);
        place = Place::ExtraQuestion;
        continue;
      }
      ++questions;
      choices = 0;
      place = QuestionTagOf(line) == "[T]" ? Place::AfterFreeText : Place::Choices;
      continue;
    }
    if (line.empty()) {
      // Only a choice list is ended by an empty line; after free text or an extra question the
      // reason stays as it was.
      if (place == Place::Choices || place == Place::ExtraChoices) place = Place::AfterEmptyLine;
      continue;
    }
    if (place == Place::Choices) {
      // The first five lines are taken whatever they hold, so "[r]Age" as the third line under a
      // question is a choice and is not listed; a sixth line moves on to ExtraChoices.
      if (choices < kChoices) {
        ++choices;
        continue;
      }
      place = Place::ExtraChoices;
    }
    skip(number, line, ReasonOf(place));
  }
  return skipped;
}

base::Bytes SkippedLineNotice(const SkippedLine& line) {
  const base::Bytes number = base::IntToStr(static_cast<std::int64_t>(line.number));
  const std::string_view parts[] = {number, line.text};
  switch (line.reason) {
    case SkipReason::TagForm:
      return base::Fill(texts::kSkippedTagForm, parts);
    case SkipReason::LineThree:
      return base::Fill(texts::kSkippedLineThree, parts);
    case SkipReason::ExtraQuestion:
      return base::Fill(texts::kSkippedExtraQuestion, parts);
    case SkipReason::ExtraChoice:
      return base::Fill(texts::kSkippedExtraChoice, parts);
    case SkipReason::AfterEmptyLine:
      return base::Fill(texts::kSkippedAfterEmptyLine, parts);
    case SkipReason::AfterFreeText:
      return base::Fill(texts::kSkippedAfterFreeText, parts);
    case SkipReason::BeforeQuestions:
      break;
  }
  return base::Fill(texts::kSkippedBeforeQuestions, parts);
}

base::Bytes SkippedLinesNotice(const std::vector<SkippedLine>& lines) {
  base::Bytes notice(texts::kSkippedHeading);
  for (std::size_t n = 0; n < lines.size() && n < kListedSkippedLines; ++n) {
    notice += '\r';
    notice += SkippedLineNotice(lines[n]);
  }
  // With 25 skipped lines, 20 are listed and the closing line counts the other 5.
  if (lines.size() > kListedSkippedLines) {
    notice += '\r';
    notice += base::Fill(texts::kSkippedMore,
                         {base::IntToStr(static_cast<std::int64_t>(lines.size() - kListedSkippedLines))});
  }
  return notice;
}

CheckedSurvey ReadCheckedSurvey(const SurveyFolder& folder) {
  // One read serves both, so the list and the survey describe the same bytes even if the file
  // changes meanwhile.
  std::string contents = ReadDefinitionBytes(folder);
  CheckedSurvey checked;
  checked.skipped = SkippedLines(contents);
  checked.survey = ParseSurvey(contents);
  return checked;
}

}  // namespace survey
