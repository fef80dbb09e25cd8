/*
 * Pins down how the text helpers treat blanks, letter case and positions past the end, and how
 * single-byte text converts to and from Unicode.
 */
#include "platform/base/text.h"

#include <gmock/gmock.h>

#include "platform/base/encoding.h"

namespace rvde {
namespace {

using testing::ElementsAre;

TEST(Text, TheThreeTestsDiffer) {
  EXPECT_TRUE(beginsWith("3121T", "3121"));
  // The shorter text counts as if filled up with blanks.
  EXPECT_TRUE(beginsWith("1", "1 "));
  EXPECT_FALSE(beginsWith("", "3"));
  EXPECT_TRUE(sameText("WH  ", "WH"));
  EXPECT_FALSE(sameText(" WH", "WH"));
  // This is a plain search, so a match may span two codes of the list.
  EXPECT_TRUE(occursIn("M M", "QM MR NP"));
  EXPECT_FALSE(occursIn("", "QM MR NP"));
  EXPECT_FALSE(occursIn("bk", "BK BZ"));
  EXPECT_TRUE(occursInAnyCase("bk", "BK BZ"));
}

TEST(Text, PiecesPastTheEnd) {
  EXPECT_EQ(charsAt("3121", 4, 3), "1  ");
  EXPECT_EQ(middle("3121", 4, 3), "1");
  EXPECT_EQ(charAt("", 2), ' ');
  EXPECT_EQ(right("31", 5), "31");
  // The 2 asks for the second comma, and positions count from 1.
  EXPECT_EQ(positionOf(",", "a,b,c", 2), 4);
  EXPECT_EQ(padLeft("12345", 3), "123");
}

TEST(Text, ProperCaseSplitsAtBlanksOnly) {
  EXPECT_EQ(properCase("LOW-E \xE9T\xC9"), "Low-e \xC9t\xE9");
}

TEST(Text, MemoLinesEndInAnyWayAndWrap) {
  EXPECT_THAT(memoLines("a\rb\r\n\rc"), ElementsAre("a", "b", "", "c"));
  // The line breaks after the blank, and the closing line end adds no empty line.
  EXPECT_THAT(memoLines(std::string(1020, 'x') + " longword\r"),
              ElementsAre(std::string(1020, 'x') + " ", "longword"));
}

TEST(Encoding, EveryByteSurvivesAndForeignCharactersAreMarked) {
  std::string all;
  for (int code = 0; code < 256; ++code) all += static_cast<char>(code);
  EXPECT_EQ(fromUtf8(toUtf8(all)), all);
  EXPECT_EQ(fromUtf16(toUtf16(all)), all);
  EXPECT_EQ(toUtf8("\x80"), "\xE2\x82\xAC");
  // A whole four-byte character becomes one mark, as does a sequence cut short.
  EXPECT_EQ(fromUtf8("a\xF0\x9F\x98\x80z\xC3"), "a?z?");
}

}  // namespace
}  // namespace rvde
