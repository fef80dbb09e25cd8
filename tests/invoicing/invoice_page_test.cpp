/*
 * Builds invoices in memory, breaks them into pages and checks on which pages certain texts land.
 * One helper fills a header row and detail rows and passes them with the amounts through
 * invoiceContents to reports::paginate; the other searches the finished report. The page break
 * test compares lists of pages with each other, so it holds wherever a text falls as long as its
 * companions fall there too.
 */
#include "invoicing/pages/invoice_page.h"

#include <gmock/gmock.h>

#include "schema/invoice_print_records.h"
#include "schema/kxinv.h"

namespace rvde {
namespace {

/// The pages, counted from 0, on which a text stands by itself.
std::vector<size_t> pagesWith(const reports::Report& report, std::string_view text) {
  std::vector<size_t> found;
  for (size_t page = 0; page < report.pages.size(); ++page) {
    for (const reports::Mark& mark : report.pages[page].marks()) {
      // A mark can hold something other than words, for which get_if gives null. The whole text
      // must match, so a search for "Total:" does not find "Subtotal:". A page is listed once for
      // each match, so a text standing twice on page 0 gives 0, 0.
      const auto* words = std::get_if<reports::Mark::Words>(&mark.content);
      if (words && words->text == text) found.push_back(page);
    }
  }
  return found;
}

/// An invoice of so many windows, each with two lines of options under it; the last is a door with its
/// screen in a row of its own.
reports::Report invoiceOf(int windows, const InvoiceAmounts& amounts) {
  Table invoices = Table::inMemory(kxinv::table);
  Row invoice = invoices.append();
  invoice.set(kxinv::finvno, "1001");
  Table printed = Table::inMemory(invoiceprint::details);
  std::vector<Row> rows;
  for (int item = 1; item <= windows; ++item) {
    Row row = printed.append();
    row.set(invoiceprint::fitemno, item);
    row.set(invoiceprint::fmodelno, "3121");
    row.set(invoiceprint::fqty, 1);
    row.set(invoiceprint::finvqty, 1);
    row.set(invoiceprint::fretail, 200);
    row.set(invoiceprint::fextended, 200);
    row.set(invoiceprint::fwinopts, "3-3/8\" Frame, Regular Screen, Preserve.\r Dual Glaze, LoE2 270 Neat.");
    rows.push_back(row);
  }
  // Without windows there is no last row, and back() on an empty vector is undefined. The screen
  // takes the door's item number, which is what ties the two rows together.
  if (windows > 0) {
    rows.back().set(invoiceprint::fmodelno, "3821");
    Row screen = printed.append();
    screen.set(invoiceprint::fitemno, windows);
    screen.set(invoiceprint::fmodelno, "SCREEN");
    screen.set(invoiceprint::finvqty, 1);
    screen.set(invoiceprint::fwinopts, "Special Order Patio Door Screen\r35.5000  x  77.0000 - WH");
    rows.push_back(screen);
  }
  return reports::paginate(invoiceContents(invoice, amounts, rows, true));
}

TEST(InvoicePage, APageBreakPartsNeitherTheTotalFromItsTaxesNorADoorFromItsScreen) {
  InvoiceAmounts amounts;
  amounts.nonTaxable.push_back({.description = "Install Charge - Installation", .extended = 450});
  // Each invoice is one item longer than the one before, which moves the end of the rows down step
  // by step and gives a page break the chance to fall between the texts compared.
  for (int windows = 20; windows <= 60; ++windows) {
    const reports::Report report = invoiceOf(windows, amounts);
    const std::vector<size_t> subtotal = pagesWith(report, "Subtotal:");
    // Without this, two empty lists would compare as equal below.
    ASSERT_EQ(subtotal.size(), 1u);
    for (const std::string_view caption :
         {"Tax 1:", "Tax 3:", "Install Charge - Installation - Non-Taxable:", "Total:"}) {
      EXPECT_EQ(pagesWith(report, caption), subtotal) << caption << " with " << windows << " windows";
    }
    EXPECT_EQ(pagesWith(report, "SCREEN"), pagesWith(report, "3821")) << "the door's screen, " << windows;
  }
}

TEST(InvoicePage, ACreditMemoWithoutRowsHasNoColumnHeadings) {
  const reports::Report report = invoiceOf(0, {.creditMemo = true, .invoiceAmount = -150});
  ASSERT_EQ(report.pages.size(), 1u);
  EXPECT_THAT(pagesWith(report, "Credit Memo:"), testing::ElementsAre(0));
  EXPECT_THAT(pagesWith(report, "Manuf. Size"), testing::IsEmpty());
}

}  // namespace
}  // namespace rvde
