// Display conversions: CP932 decoding, the fonts and their character cell.
#include "qt/display.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <string>

#include "qt_text/cp932_text.h"
#include "support/sjis.h"

using testing_support::Sjis;
using testing_support::Utf8FromSjis;

namespace {

TEST(DisplayText, DecodesCp932AsWindowsDoes) {
  // A decoder of double-byte characters is there, not only one of ASCII.
  EXPECT_EQ(qt_text::FromCp932("\x82\xA0"), QString::fromUtf8("あ"));
  // Backslash and tilde stay ASCII; NEC and IBM extensions, the CP932 forms of ＼ ～ − and half-width
  // katakana.
  const char* samples[] = {"a\\b~c", "①②Ⅲ㈱", "ⅰⅱ纊", "＼～－∥￢", "ｱｲｳｴｵﾞ", "表示ソ能", "Torivo 3　集計の表示"};
  for (const char* utf8 : samples) {
    const std::string cp932 = Sjis(utf8);
    EXPECT_EQ(qt::DisplayText(cp932).toStdString(), Utf8FromSjis(cp932)) << utf8;
    EXPECT_EQ(qt::DisplayText(cp932).toStdString(), utf8);
  }
}

TEST(DisplayText, KeepsWholeCharactersUpToTheLimit) {
  const std::string cp932 = Sjis("あいうえ");
  EXPECT_EQ(qt::DisplayText(cp932, 2), QString::fromUtf8("あい"));
  EXPECT_EQ(qt::DisplayText(Sjis("aあb"), 2), QString::fromUtf8("aあ"));
  // A text cut right after a lead byte does not pull the next text's first byte in.
  EXPECT_EQ(qt::DisplayText("A\x82"), QStringLiteral("A"));
  EXPECT_EQ(qt::DisplayText(Sjis("あ")), QString::fromUtf8("あ"));
}

TEST(DisplayText, LoneCarriageReturnBreaksTheLine) {
  EXPECT_EQ(qt::WithLineBreaks(QStringLiteral("a\rb\r\nc")), QStringLiteral("a\nb\nc"));
}

TEST(Fonts, FixedPitchCellIsTheRoundedSpaceAdvance) {
  const QFont panel = qt::QtFont({toolkit::FontFace::FixedPitch, 15, false});
  const QFont enlarged = qt::QtFont({toolkit::FontFace::FixedPitch, 35, false});
  EXPECT_EQ(qt::CellWidth(panel), 8);
  EXPECT_EQ(qt::CellWidth(enlarged), 18);
  EXPECT_EQ(panel.pixelSize(), 15);
}

// The Gothic face first and its IPA twin after it, each only where the machine has it: a missing family
// is never asked for.
TEST(Fonts, GothicFacesFirstThenTheirIpaTwinsWhereInstalled) {
  const QFont proportional = qt::QtFont({toolkit::FontFace::Proportional, 27, true});
  const QFont fixed = qt::QtFont({toolkit::FontFace::FixedPitch, 15, false});
  auto installed = [](std::initializer_list<QString> families) {
    QStringList list;
    for (const QString& family : families) {
      if (QFontDatabase::hasFamily(family)) list << family;
    }
    return list;
  };
  const QStringList proportionalFaces = installed({QString::fromUtf8("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
  const QStringList fixedFaces = installed({QString::fromUtf8("ＭＳ ゴシック"), QStringLiteral("IPAGothic")});
  ASSERT_FALSE(fixedFaces.isEmpty()) << "the IPA fonts are installed with the program";
  EXPECT_EQ(proportional.families(), proportionalFaces);
  EXPECT_EQ(fixed.families(), fixedFaces);
  EXPECT_TRUE(proportional.bold());
  EXPECT_EQ(QFontInfo(fixed).family(), fixedFaces.front());
}

}  // namespace
