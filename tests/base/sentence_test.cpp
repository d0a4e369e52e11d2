// Filling a sentence's placeholders: each part once where it is named, the sentence's own bytes and the
// parts' bytes exactly as they are, and a call with the wrong number of parts refused when it is built.
#include "base/sentence.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "support/sjis.h"

namespace {

using testing_support::Sjis;

// Whether Fill takes a sentence of N parts with M parts given: it must take exactly N.
template <std::size_t N, std::size_t M>
constexpr bool kTakes = requires(base::Sentence<N> sentence, const std::string_view (&parts)[M]) {
  base::Fill(sentence, parts);
};
static_assert(kTakes<1, 1> && kTakes<2, 2> && kTakes<3, 3>);
static_assert(!kTakes<2, 1> && !kTakes<2, 3> && !kTakes<1, 2> && !kTakes<3, 2>);

TEST(Sentence, FillsEachPlaceholderWithItsPart) {
  struct Case {
    const char* what;
    std::string sentence;
    std::string first, second;
    std::string filled;
  };
  const Case cases[] = {
      {"in order", Sjis("フォルダー「%1」の %2 で集計を中止しました。"), Sjis("２組"), "b.ans",
       Sjis("フォルダー「２組」の b.ans で集計を中止しました。")},
      {"the second named first", "options '%2' and '%1'", "--report", "--xlsx", "options '--xlsx' and '--report'"},
      {"a part named twice", "%1 / %1 / %2", "a", "b", "a / a / b"},
      {"at the very start and end", "%1%2", "x", "y", "xy"},
      // A '%' before no digit 1-9 is itself; "%%1" is a '%' and the first part.
      {"a share's percent sign", Sjis("（%1%）"), "12.5", "", Sjis("（12.5%）")},
      {"a percent before a part", "100%%1", "!", "", "100%!"},
      {"%0 is no placeholder", "%0%1", "a", "", "%0a"},
      {"a percent at the end", "%1 %", "5", "", "5 %"},
      // A part that holds a marker is not filled again.
      {"a part holding %2", "[%1] [%2]", "%2", "b", "[%2] [b]"},
      // Parts keep their bytes: a CP932 name whose second bytes are '\\' and '|' and a lone lead byte at its
      // end (a name cut in half) stay as they are, and so do the sentence's own double-byte characters.
      {"CP932 parts kept", Sjis("表%1表"), Sjis("ソ十ポ") + "\x81", "", Sjis("表ソ十ポ") + "\x81" + Sjis("表")},
      {"UTF-8 text and parts", "フォルダー '%1' を開けません: %2", "３年", "権限がありません",
       "フォルダー '３年' を開けません: 権限がありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(base::Fill(base::Sentence<2>{c.sentence}, {c.first, c.second}), c.filled);
  }
}

// A sentence of the list edited so that it names a part its type does not know is refused rather than
// read past the parts given.
TEST(Sentence, APlaceholderPastThePartsIsRefused) {
  EXPECT_THROW(base::Fill(base::Sentence<1>{"%1 %2"}, {"a"}), std::logic_error);
}

}  // namespace
