/*
 * Checks the amounts worked out for an invoice and the print rows written from them, along with
 * the name given to an invoice file and the size of the print tables. The fixture holds a plant
 * desk with one open work order, an invoice row and two in-memory tables of what was shipped. A
 * test changes the order, records shipments with ship, and then calls write for the rows or
 * amounts for the money alone. Both read the invoice, the order and the shipments as they stand at
 * the call, so everything must be set up before it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "invoicing/invoice_detail_rows.h"
#include "invoicing/invoice_file_name.h"
#include "platform/base/text.h"
#include "schema/invoice_print_records.h"
#include "schema/invoice_records.h"
#include "schema/kxdlr.h"
#include "schema/kxinv.h"
#include "schema/kxitm.h"
#include "schema/materials.h"
#include "schema/order_fields.h"
#include "support/rating_rows.h"
#include "support/workstation.h"

namespace rvde {
namespace {

namespace print = invoiceprint;
using ::testing::ElementsAre;

/// One work order in hand, its invoice 104 and what the shop floor has shipped of it; the rows are written
/// as a run writes them.
class InvoiceRowsTest : public testing::Test {
 protected:
  // Records the shipment under the number the invoice has at this moment, so a test that replaces
  // the invoice afterwards leaves the record with the old number. It gives the line back so that
  // adding and shipping can be one expression.
  Row ship(Row line, int quantity) {
    Row record = shipped.append();
    record.set(kxtrs::finvno, invoice[kxinv::finvno]);
    record.set(kxtrs::fserialno, line[fserialno]);
    record.set(kxtrs::finvqty, quantity);
    return line;
  }

  // Works out the amounts first, because writeInvoiceRows needs them, and keeps the untaxed
  // charges in nonTaxable for the tests to read. The records are told of the new invoice before
  // its rows are written and are asked for them last.
  std::vector<Row> write() {
    const std::optional<Row> dealer = desk.session.open(kxdlr::table).find(kxdlr::FDEALERNO, "DEMO");
    const InvoiceAmounts amounts = invoiceAmountsOf({.invoice = invoice,
                                                     .order = &order,
                                                     .dealer = dealer,
                                                     .shippedLines = &shipped,
                                                     .shippedAccessories = &shippedAccessories});
    nonTaxable = amounts.nonTaxable;
    records.startInvoice(true);
    writeInvoiceRows(desk.session, records, {invoice, &order, dealer}, amounts);
    return records.rowsOfInvoice();
  }

  // The same amounts as write uses, but without writing a row, for tests that look at the money
  // alone.
  InvoiceAmounts amounts() {
    const std::optional<Row> dealer = desk.session.open(kxdlr::table).find(kxdlr::FDEALERNO, "DEMO");
    return invoiceAmountsOf({.invoice = invoice,
                             .order = &order,
                             .dealer = dealer,
                             .shippedLines = &shipped,
                             .shippedAccessories = &shippedAccessories});
  }

  // Gives the header in a form that can be written, so that a test changes the same order that
  // write and amounts pass on.
  Row& header() { return const_cast<Row&>(order.header()); }

  // Makes a row from the layout alone, standing in no table. Of the reference "88/2" the part
  // before the slash comes back in the print rows as foriginvno "88".
  static Row invoiceRow(std::string_view number) {
    Row row(kxinv::table.layout());
    row.set(kxinv::finvno, number);
    row.set(kxinv::frefno, "88/2");
    return row;
  }

  // The desk must stay the first member: order and records are initialised from it, and members
  // are made in the order they are declared and destroyed in reverse.
  Workstation desk{sample::Kind::Plant};
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row invoice = invoiceRow("104");
  Table shipped = Table::inMemory(kxtrs::table);
  Table shippedAccessories = Table::inMemory(kxiac::table);
  InvoicePrintRecords records{desk.session};
  // Empty until write has run.
  std::vector<InvoiceLine> nonTaxable;
};

std::vector<int> itemsOf(const std::vector<Row>& rows) {
  std::vector<int> items;
  for (const Row& row : rows) items.push_back(row[print::fitemno]);
  return items;
}

TEST_F(InvoiceRowsTest, ACreditMemoHasOneRowOfWhatEveryRowHolds) {
  // Shipped while the invoice is still 104, so the credit memo C101 set below has no shipped line
  // under its own number.
  ship(desk.addLine(order), 1);
  invoice = invoiceRow("C101");
  invoice.set(kxinv::fwkorderno, order.header()[fwkorderno]);
  const std::vector<Row> rows = write();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][print::fitemno], 0);
  EXPECT_EQ(rows[0][print::fmodelno], "");
  EXPECT_EQ(rows[0][print::fextended], 0);
  EXPECT_EQ(rows[0][print::finvno], "C101");
  EXPECT_EQ(rows[0][print::frepseq], 1);
  EXPECT_EQ(rows[0][print::fwkorderno], order.header()[fwkorderno]);
  EXPECT_EQ(rows[0][print::fdealerno], "DEMO");
}

TEST_F(InvoiceRowsTest, AMulledLineHasItsParentRowAndOneRowForEachUnit) {
  // The line is 144 wide, which is three units of 48 side by side. Its parent row and the units
  // make the four rows expected below, all under the line's one item number.
  Row line = desk.addLine(order, {"3121", 144, 48});
  line.set(fwindows, 9);
  for (int unit = 0; unit < 3; ++unit) desk.addUnit(order, line, {"3121", 48, 48});
  ship(line, 1);
  const std::vector<Row> rows = write();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_THAT(itemsOf(rows), ElementsAre(line[fitemno], line[fitemno], line[fitemno], line[fitemno]));
  EXPECT_EQ(rows[0][print::fserialno], line[fserialno]);
  EXPECT_EQ(rows[0][print::frecsrc], "WOT");
  EXPECT_EQ(rows[0][print::foriginvno], "88");
  EXPECT_EQ(rows[0][print::fmansize],
            trim(rows[0][print::fhormfsize]) + "  x  " + trim(rows[0][print::fvermfsize]));
  for (int unit = 1; unit <= 3; ++unit) {
    EXPECT_EQ(rows[unit][print::funitno], unit);
    EXPECT_NE(rows[unit][print::fserialno2], "");
    EXPECT_EQ(rows[unit][print::fmansize], "");  // a unit shows no manufactured size
    EXPECT_EQ(rows[unit][print::finvqty], 0);
    // The parent row comes first, so units 1, 2 and 3 stand at 2, 3 and 4 in the sequence.
    EXPECT_EQ(rows[unit][print::frepseq], unit + 1);
  }
}

TEST_F(InvoiceRowsTest, EveryRowOfATBarLineShowsItsUnitOfLowestUValueAndHeatGainTogether) {
  // Units rated 0.30 / 0.25 (sum 0.55) and 0.28 / 0.30 (sum 0.58): the first one's values stand for the line.
  struct Case {
    int windows;
    std::vector<int> units;        // unit numbers of the rows, 0 for the line's own
    std::vector<Decimal> uValues;  // a mulled line's parent row has no energy values
  };
  // With ftbar set, a line of 9 windows gives a single row, numbered 0, that shows the energy
  // values itself. The mulled line above, also with 9 windows but without ftbar being set, gives a
  // row for each unit. With 1 window the units get rows here too, and both show the values of the
  // same unit.
  const Case cases[] = {
      {9, {0}, {Decimal(0.30)}},
      {1, {0, 1, 2}, {Decimal(0), Decimal(0.30), Decimal(0.30)}},
  };
  Table& ratings = desk.emptyTable(kxnfrc::table);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.windows);
    // The cases share one fixture, so print rows and shipments of the case before are cleared, or
    // they would be counted again here.
    records.clearAll();
    for (Row row : shipped.rows()) row.remove();
    Row line = desk.addLine(order, {"3121", 96, 48});
    line.set(fwindows, each.windows);
    line.set(ftbar, true);
    // The second unit has the lower U-value, 0.28 against 0.30, and the first the lower heat gain.
    // Picking each value by itself would give 0.28 with 0.25, a pair that neither unit has;
    // picking by the sum gives 0.30 with 0.25.
    rate(desk, ratings, glazed(desk.addUnit(order, line, {"3010", 48, 48})), 0.30, 0.25);
    rate(desk, ratings, glazed(desk.addUnit(order, line, {"3221", 48, 48})), 0.28, 0.30);
    ship(line, 1);
    const std::vector<Row> rows = write();
    std::vector<int> units;
    std::vector<Decimal> uValues;
    for (const Row& row : rows) {
      units.push_back(row[print::funitno]);
      uValues.push_back(row[print::fuvalres]);
      // A parent row holds 0 here and has no heat gain to compare.
      if (row[print::fuvalres] != 0) {
        EXPECT_EQ(row[print::fshgres], Decimal(0.25));
      }
    }
    EXPECT_EQ(units, each.units);
    EXPECT_EQ(uValues, each.uValues);
    line.remove();
  }
}

TEST_F(InvoiceRowsTest, ADoorBillsAScreenForEachOperatingPanel) {
  struct Case {
    int panels;
    int operating;
    std::vector<std::string> models;
    int screens;
  };
  // The screens are the operating panels times the doors shipped: 2 panels on 2 doors make 4, for
  // three panels as for four. Four panels add a row for the astragal, one to a door and so 2. A
  // single panel bills no screen, though it operates, and its second row has an empty model.
  const Case cases[] = {
      {1, 1, {"4821", ""}, 0},
      {3, 2, {"4821", "SCREEN"}, 4},
      {4, 2, {"4821", "SCREEN", "SCREEN"}, 4},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.panels);
    records.clearAll();
    for (Row row : shipped.rows()) row.remove();
    Row door = desk.addLine(order, {"4821", 71.5, 79.75, 2});
    door.set(fwindows, 0);
    door.set(fglass, each.panels);
    door.set(foperate, each.operating);
    door.set(fhorscrn, 71.5);
    door.set(fverscrn, 79.75);
    door.set(fcolor, "WH");
    ship(door, 2);
    const std::vector<Row> rows = write();
    std::vector<std::string> models;
    for (const Row& row : rows) models.push_back(trim(row[print::fmodelno]));
    EXPECT_EQ(models, each.models);
    if (each.screens == 0) continue;
    EXPECT_EQ(rows[1][print::finvqty], each.screens);
    EXPECT_EQ(rows[1][print::fitemno], door[fitemno]);
    // Sizes are written with four decimals, so 71.5 becomes 71.5000, and the carriage return parts
    // the two lines of the text.
    EXPECT_EQ(rows[1][print::fwinopts], "Special Order Patio Door Screen\r71.5000  x  79.7500 - WH");
    EXPECT_EQ(rows[1][print::fextended], 0);
    if (each.panels == 4) {
      EXPECT_EQ(rows[2][print::fwinopts], "Astragal - Patio Door Screen");
      EXPECT_EQ(rows[2][print::finvqty], 2);
    }
    door.remove();
  }
}

TEST_F(InvoiceRowsTest, ADoorsStockScreenIsFoundByItsKeyWhateverItsCountOfWindows) {
  Row door = desk.addLine(order, {"4821", 71.5, 79.75, 1});
  // The doors in the test above have 0 here; with 2 the stock screen must still be found.
  door.set(fwindows, 2);
  door.set(fcolor, "WH");
  Row stock = desk.changeReference(ztstkpds::table).append();
  // Size and screen are copied from the door, and vendor, model and colour are set to suit it, so
  // that this stock row answers to the door's key. Its faltcode is the part number that leads on
  // to the item row below, whose description becomes the middle line of the text.
  stock.set(ztstkpds::fvendor, "ALUMINITE");
  stock.set(ztstkpds::fmodelno, "4821");
  stock.set(ztstkpds::fhormfsize, door[fhormfsize]);
  stock.set(ztstkpds::fvermfsize, door[fvermfsize]);
  stock.set(ztstkpds::fscreen, door[fscreen]);
  stock.set(ztstkpds::fcolor, "WH");
  stock.set(ztstkpds::faltcode, "PDS7180");
  Row part = desk.changeReference(kxitm::table).append();
  part.set(kxitm::fpartno, "PDS7180");
  part.set(kxitm::fdesc, "Patio screen 71 x 80 white");
  const DoorScreenText screen = doorScreenText(desk.session, door);
  EXPECT_EQ(screen.partNumber, "PDS7180");
  EXPECT_EQ(screen.text, "Stock Patio Door Screen\rPatio screen 71 x 80 white\rPDS7180");
}

TEST_F(InvoiceRowsTest, UntaxedInstallsAreListedBesideTheTotalAndTheirRowsStayEmpty) {
  // Two of each are ordered, so the installs come to 2 x 100 and 2 x 40, the 280 expected below.
  for (const Decimal price : {Decimal(100), Decimal(40)}) {
    Row install = desk.addAccessory(order, "INSTALL", price, 2);
    install.set(ftaxable, 0);
    // The invoice number on the accessory itself puts it on this invoice; no shipment is recorded
    // for it.
    install.set(finvno, "104");
  }
  const std::vector<Row> rows = write();
  // Each install still has its row, but without part number or amount, since its money is listed
  // in nonTaxable.
  ASSERT_EQ(rows.size(), 2u);
  for (const Row& row : rows) {
    EXPECT_EQ(row[print::fpartno], "");
    EXPECT_EQ(row[print::fextended], 0);
  }
  ASSERT_EQ(nonTaxable.size(), 2u);
  EXPECT_EQ(nonTaxable[0].extended + nonTaxable[1].extended, 280);
  EXPECT_THAT(nonTaxable[0].description, ::testing::StartsWith("Install Charge - "));
  EXPECT_THAT(nonTaxable[0].description, ::testing::EndsWith(" - Non-Taxable:"));
}

TEST_F(InvoiceRowsTest, ATaxedDeliveryIsTheLastRowOfTheInvoiceThatCarriesIt) {
  ship(desk.addLine(order), 1);
  Row& header = const_cast<Row&>(order.header());
  header.set(fdelchg, true);
  header.set(fdelchgamt, 100);
  header.set(fdelchgtax, true);
  header.set(fdeltaxamt, 8.25);
  // Ties the delivery to this invoice by number; it must equal the invoice's own.
  header.set(fdelchginv, "104");
  invoice.set(kxinv::fdelchgamt, 100);
  const std::vector<Row> rows = write();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1][print::fitemno], 999);
  EXPECT_EQ(rows[1][print::fserialno], "999999");
  EXPECT_EQ(rows[1][print::fmodelno], "DELCHG");
  // The row shows the charge without its tax, so 100 and not 108.25.
  EXPECT_EQ(rows[1][print::fextended], 100);
  EXPECT_EQ(rows[1][print::fwinopts], "Taxable");
}

TEST_F(InvoiceRowsTest, AnUntaxedInstallOnTheInvoiceIsListedAtItsOrderedQuantityEvenWhenNoneOfItShipped) {
  Row install = desk.addAccessory(order, "INSTALL", 75, 1);
  install.set(ftaxable, 0);
  Row record = shippedAccessories.append();
  record.set(kxiac::finvno, "104");
  record.set(kxiac::fserialno, install[fserialno]);
  // None shipped, yet the ordered quantity counts: 1 x 75 gives 75. With nothing else billed and
  // no tax on it, that is the whole total as well.
  record.set(kxiac::finvqty, 0);
  const InvoiceAmounts billed = amounts();
  ASSERT_EQ(billed.nonTaxable.size(), 1u);
  EXPECT_EQ(billed.nonTaxable[0].extended, 75);
  EXPECT_EQ(billed.nonTaxableAmount, 75);
  EXPECT_EQ(billed.totalInvoiceAmount(), 75);
}

TEST_F(InvoiceRowsTest, ASpecialScreenCodeInSmallLettersStillDefersTheOrdersScreens) {
  Row line = ship(desk.addLine(order), 1);
  // These fields can be set after shipping because the shipment record copies just the invoice
  // number, the serial number and the quantity.
  line.set(foperate, 1);
  line.set(fscreen, "r");
  header().set(fspecscrn, "D");
  header().set(fdefscramt, 30);
  header().set(fdsdcnotax, false);
  const InvoiceAmounts billed = amounts();
  // Summed over the entries of this kind, so the 30 may stand in one entry or be spread over
  // several.
  Decimal deferred;
  for (const InvoiceLine& entry : billed.lines) {
    if (entry.kind == Billed::DeferredScreens) deferred += entry.extended;
  }
  EXPECT_EQ(deferred, 30);
}

TEST_F(InvoiceRowsTest, ACreditMemoNamedForATaxedDeliveryIsTaxedForItWithoutADeliveryAmountOfItsOwn) {
  invoice = invoiceRow("C104");
  invoice.set(kxinv::fwkorderno, order.header()[fwkorderno]);
  header().set(fdelchg, true);
  header().set(fdelchgamt, 100);
  header().set(fdelchgtax, true);
  header().set(fdeltaxamt, 8.25);
  header().set(fdelchginv, "C104");
  // With the three rates at 0, the tax found below can come from nothing but the delivery's own
  // 8.25.
  for (const NumberField rate : {ftaxrate1, ftaxrate2, ftaxrate3}) header().set(rate, 0);
  invoice.set(kxinv::finvamt, -50);
  invoice.set(kxinv::fdelchgamt, 0);
  const InvoiceAmounts billed = amounts();
  EXPECT_EQ(billed.tax1, Decimal(8.25));
  // The 100 comes from the order's header, since the memo's own delivery amount is 0. The memo's
  // amount of -50 is left as it is.
  EXPECT_EQ(billed.taxableAmount, 100);
  EXPECT_EQ(billed.invoiceAmount, -50);
}

TEST(InvoiceFileName, LeavesOutWhatAFileNameRefusesAndKeepsInnerBlanks) {
  // The ampersand, brackets, comma and full stop go and the outer blanks are trimmed, while the
  // blanks between words stay. Nothing is put in place of a dropped character, so SMITH/JONES
  // closes up to SMITHJONES.
  EXPECT_EQ(comvalidateinvoicename("  A&B (West), Inc.  "), "AB West Inc");
  EXPECT_EQ(comvalidateinvoicename("C101 SMITH/JONES"), "C101 SMITHJONES");
  EXPECT_EQ(comvalidateinvoicename("   "), "");
  EXPECT_EQ(comvalidateinvoicename(""), "");
}

TEST(InvoicePrintTables, KeepTheirLayouts) {
  // A field added to or dropped from either table fails here, so a change of layout has to be made
  // in this test too.
  EXPECT_EQ(print::headers.fields.size(), 97u);
  EXPECT_EQ(print::details.fields.size(), 121u);
}

}  // namespace
}  // namespace rvde
