/*
 * Reads the definition file's bytes and parses them into a Survey. The parser moves one cursor
 * forward through the numbered lines, from question line to question line, and takes the choices
 * that follow each. It reports no errors: missing lines leave fields empty, and lines that belong
 * to no question are skipped.
 */
#include "survey/definition.h"

#include <array>
#include <vector>

#include "base/encoding_guess.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/text.h"
#include "base/text_lines.h"

namespace survey {

namespace {

struct KindTag {
  std::string_view tag;
  QuestionKind kind;
};
constexpr std::array<KindTag, 3> kKindTags = {
    {{"[R]", QuestionKind::OneChoice}, {"[C]", QuestionKind::SeveralChoices}, {"[T]", QuestionKind::FreeText}}};

// The kind tag the line starts with, or nullptr.
const KindTag* KindTagOf(std::string_view line) {
  for (const KindTag& tag : kKindTags) {
    if (base::StartsWithTag(line, tag.tag)) return &tag;
  }
  return nullptr;
}

// The definition lines numbered from 1; a number beyond the last line reads as an empty line.
class DefinitionLines {
 public:
  // The views point into `contents`, which must outlive this object and stay unchanged while it is
  // used.
  explicit DefinitionLines(std::string& contents) { lines_.resize(base::SplitTextLinesInPlace(contents, lines_)); }
  std::size_t last() const { return lines_.size(); }
  // Reading past the end as an empty line lets the parser go without length checks, and it also
  // ends the choices of the last question.
  std::string_view line(std::size_t number) const {
    return number >= 1 && number <= lines_.size() ? lines_[number - 1] : std::string_view();
  }

 private:
  std::vector<std::string_view> lines_;
};

}  // namespace

std::string_view QuestionTagOf(std::string_view line) {
  const KindTag* tag = KindTagOf(line);
  return tag != nullptr ? tag->tag : std::string_view();
}

Survey ParseSurvey(std::string& contents) {
  Survey survey;
  survey.savedAsUtf8 = base::IsUtf8RatherThanCp932(contents);  // before the lines are split in place
  const DefinitionLines definition(contents);
  survey.title = Bytes(definition.line(1));
  survey.description = Bytes(definition.line(2));

  std::size_t cursor = 4;
  for (int q = 1; q <= kQuestions; ++q) {
    while (cursor <= definition.last() && KindTagOf(definition.line(cursor)) == nullptr) ++cursor;
    if (cursor > definition.last()) break;

    const std::string_view questionLine = definition.line(cursor);
    // The search above stopped on a question line inside the file, so the pointer is not null.
    const KindTag& tag = *KindTagOf(questionLine);
    Question& question = survey.questions[q];
    question.kind = tag.kind;
    // The line starts with the tag, so the first match is the one at its start; the same tag later
    // in the wording stays.
    question.text = base::ReplaceFirstIgnoreCase(questionLine, tag.tag, "");

    ++cursor;
    // Lines after a free-text question are passed over by the search for the next question line.
    if (question.isFreeText()) continue;
    std::size_t taken = 0;
    // For the lines "[R]Colour", "Red", "Blue" and an empty one, two choices are taken and the
    // cursor rests on the empty line. A sixth choice line is not taken; the next search skips it.
    while (taken < question.choices.size() && !definition.line(cursor).empty() &&
           KindTagOf(definition.line(cursor)) == nullptr) {
      question.choices[taken++] = Bytes(definition.line(cursor));
      ++cursor;
    }
  }
  return survey;
}

std::string ReadDefinitionBytes(const SurveyFolder& folder) {
  const std::shared_ptr<const base::Folder> data = folder.openData();
  std::string contents;
  base::ReadWholeFile(*data, FindEntry(*data, kDefinitionName), contents, base::Links::Follow);
  return contents;
}

Survey ReadSurvey(const SurveyFolder& folder) {
  std::string contents = ReadDefinitionBytes(folder);
  return ParseSurvey(contents);
}

}  // namespace survey
