// Every fixed text's bytes, in every layer, are the CP932 encoding of its readable form, and every sentence
// names exactly the parts its type makes each use give.
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string_view>

#include "base/sentence.h"
#include "support/sjis.h"
#include "window/app/window_texts.h"

namespace {

struct FixedTextEntry {
  const char* name;
  std::string_view readable;
  std::string_view bytes;
  std::size_t parts;  // 0: a plain text
};

constexpr FixedTextEntry kEntries[] = {
#define FIXED_TEXT(name, readable, bytes) {#name, readable, std::string_view(bytes, sizeof(bytes) - 1), 0},
#define FIXED_SENTENCE(name, readable, bytes, parts) \
  {#name, readable, std::string_view(bytes, sizeof(bytes) - 1), parts},
#include "answer_window/answer_window_texts.def"
#include "answering/answering_texts.def"
#include "base/error_texts.def"
#include "cli/output_texts.def"
#include "cli/terminal_texts.def"
#include "editor/editor_texts.def"
#include "editor_window/editor_window_texts.def"
#include "qt/guide_texts.def"
#include "qt/qt_texts.def"
#include "qt_output/qt_output_texts.def"
#include "qt_text/qt_text_texts.def"
#include "report/report_texts.def"
#include "serve_window/serve_window_texts.def"
#include "survey/definition_texts.def"
#include "tally/cross_texts.def"
#include "tally/figure_texts.def"
#include "tally/notice_texts.def"
#include "tally/results_texts.def"
#include "tally/share_base_texts.def"
#include "window/app/window_texts.def"
#include "workbook/workbook_texts.def"
#undef FIXED_SENTENCE
#undef FIXED_TEXT
};

// The placeholder numbers a text names, as the fill reads them.
std::set<std::size_t> NumbersIn(std::string_view text) {
  std::set<std::size_t> numbers;
  base::WalkSentence(
      text, [](std::string_view) {}, [&numbers](std::size_t number) { numbers.insert(number); });
  return numbers;
}

TEST(FixedTexts, BytesAreTheCp932EncodingOfTheReadableText) {
  for (const FixedTextEntry& entry : kEntries) {
    EXPECT_EQ(entry.bytes, testing_support::Sjis(entry.readable)) << entry.name;
  }
}

// What the generator counted is what the fill finds, in the CP932 bytes and in the UTF-8 text alike: a
// sentence's type asks each use for every part it names, and a plain text names none.
TEST(FixedTexts, EverySentenceNamesItsPartsFromOneWithoutGaps) {
  for (const FixedTextEntry& entry : kEntries) {
    std::set<std::size_t> wanted;
    for (std::size_t number = 1; number <= entry.parts; ++number) wanted.insert(number);
    EXPECT_EQ(NumbersIn(entry.bytes), wanted) << entry.name;
    EXPECT_EQ(NumbersIn(entry.readable), wanted) << entry.name;
  }
}

TEST(FixedTexts, ConfirmationTextIsSixtyBytesWithItsCarriageReturn) {
  EXPECT_EQ(window::texts::kDeleteQuestionLine1.size() + 1 + window::texts::kDeleteQuestionLine2.size(), 60u);
}

}  // namespace
