// Every fixed text's bytes, in every layer, are the CP932 encoding of its readable form.
#include <gtest/gtest.h>

#include <string_view>

#include "support/sjis.h"
#include "window/app/window_texts.h"

namespace {

struct FixedTextEntry {
  const char* name;
  std::string_view readable;
  std::string_view bytes;
};

constexpr FixedTextEntry kEntries[] = {
#define FIXED_TEXT(name, readable, bytes) {#name, readable, std::string_view(bytes, sizeof(bytes) - 1)},
#include "base/error_texts.def"
#include "cli/output_texts.def"
#include "qt/qt_texts.def"
#include "qt_output/qt_output_texts.def"
#include "qt_text/qt_text_texts.def"
#include "report/report_texts.def"
#include "tally/figure_texts.def"
#include "tally/notice_texts.def"
#include "tally/results_texts.def"
#include "window/app/window_texts.def"
#include "workbook/workbook_texts.def"
#undef FIXED_TEXT
};

TEST(FixedTexts, BytesAreTheCp932EncodingOfTheReadableText) {
  for (const FixedTextEntry& entry : kEntries) {
    EXPECT_EQ(entry.bytes, testing_support::Sjis(entry.readable)) << entry.name;
  }
}

TEST(FixedTexts, ConfirmationTextIsSixtyBytesWithItsCarriageReturn) {
  EXPECT_EQ(window::texts::kDeleteQuestionLine1.size() + 1 + window::texts::kDeleteQuestionLine2.size(), 60u);
}

}  // namespace
