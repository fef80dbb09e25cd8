/*
 * Checks how report text is broken into lines and how blocks are dealt out to pages. The line
 * tests measure their widths with widthOf, so they fix no font metrics. The page tests save a
 * paginated report as PDF in a scratch folder, read its text back and split it at the form feeds
 * between pages.
 */
#include <gmock/gmock.h>

#include "platform/base/text.h"
#include "platform/reports/report.h"
#include "support/pdf_text.h"
#include "support/project_folders.h"

namespace rvde::reports {
namespace {

using testing::ElementsAre;

// Doubles as the heading callback below, where its argument is the "Page 1 of 4" line.
Block blockOf(std::string_view text) {
  Block block;
  block.write(kWholeWidth, 0, text);
  return block;
}

Block linesOf(std::string_view word, int count) {
  return blockOf(join(std::vector(count, std::string(word)), "\r"));
}

TEST(Reports, WrapAtBlanksAndCutOnlyAWordThatIsTooWide) {
  // Eight digits, a blank and one unit to spare. Nine zeros do not fit, as a blank is narrower
  // than a digit, so twelve are cut into eight and four.
  const double width = widthOf("0000 0000", {}) + 1;
  EXPECT_THAT(wrapped("1111 2222 3333\r\r000000000000\r", {}, width),
              ElementsAre("1111 2222", "3333", "", "00000000", "0000"));
}

TEST(Reports, RowsSetOutWithBlanksKeepTheirIndentWhereTheTextStartsAtTheLeft) {
  const double width = widthOf("  1111 2222", {}) + 1;
  const std::string_view text = "Allow for:\r  1000  1/2\"\r  1111 2222 3333\r   \r";
  // The wrapped remainder "3333" loses the indent, and the closing row of blanks adds no line.
  EXPECT_THAT(wrapped(text, {}, width), ElementsAre("Allow for:", "  1000  1/2\"", "  1111 2222", "3333"));
  EXPECT_THAT(wrapped(text, Type{}.aligned(Align::Centre), width),
              ElementsAre("Allow for:", "1000  1/2\"", "1111 2222", "3333"));
  EXPECT_THAT(wrapped(std::string(12, ' ') + "1111", {}, widthOf("1111", {}) * 2), ElementsAre("1111"))
      << "an indent wider than half the room would crowd the words out";
}

TEST(Reports, KeepBlocksWholeAndSplitOnlyOneTallerThanAPage) {
  const ScratchFolder folder;
  // Two blocks of 40 lines do not fit one page, so "second" moves whole to page 2. The 100 lines
  // start on page 3 and run over to page 4.
  savePdf(paginate({.heading = blockOf,
                    .opening = blockOf("opening"),
                    .columnHeadings = blockOf("columns"),
                    .body = {linesOf("first", 40), linesOf("second", 40), linesOf("tall", 100)}}),
          folder / "report.pdf");

  const std::vector<std::string> pages = split(pdfText(folder / "report.pdf"), '\f');
  EXPECT_EQ(occurrencesOf("first", pages.at(0)), 40);
  EXPECT_EQ(occurrencesOf("second", pages.at(1)), 40);
  // Counted over both pages, so the test does not depend on where the cut falls.
  EXPECT_EQ(occurrencesOf("tall", pages.at(2) + pages.at(3)), 100);
  EXPECT_TRUE(beginsWith(pages.at(0), "Page 1 of 4\nopening\ncolumns"));
  EXPECT_TRUE(beginsWith(pages.at(3), "Page 4 of 4\ncolumns"));
}

TEST(Reports, APageOfTotalsAloneHasNoColumnHeadings) {
  const ScratchFolder folder;
  // "notes" still fits below the 40 items, but the totals move whole to page 2, which then holds
  // no table row.
  savePdf(paginate({.heading = blockOf,
                    .columnHeadings = blockOf("columns"),
                    .body = {linesOf("item", 40)},
                    .closing = {blockOf("notes"), linesOf("totals", 40)}}),
          folder / "report.pdf");

  const std::vector<std::string> pages = split(pdfText(folder / "report.pdf"), '\f');
  EXPECT_TRUE(beginsWith(pages.at(0), "Page 1 of 2\ncolumns\nitem"));
  EXPECT_THAT(pages.at(0), testing::HasSubstr("notes"));
  EXPECT_TRUE(beginsWith(pages.at(1), "Page 2 of 2\ntotals"));
}

TEST(Reports, ATableWithoutRowsHasNoColumnHeadings) {
  const ScratchFolder folder;
  savePdf(paginate({.heading = blockOf,
                    .opening = blockOf("opening"),
                    .columnHeadings = blockOf("columns"),
                    .closing = {blockOf("totals")}}),
          folder / "report.pdf");

  const std::string text = pdfText(folder / "report.pdf");
  EXPECT_TRUE(beginsWith(text, "Page 1 of 1\nopening\ntotals\n")) << text;
  EXPECT_THAT(text, testing::Not(testing::HasSubstr("columns")));
}

}  // namespace
}  // namespace rvde::reports
