/*
 * Copies orders out to a transfer database and back in, using tables in scratch folders. The first
 * fixture saves an order and drives comtranrec in both directions; a separate Python reader checks
 * the exported tables, so they must be readable outside this program. The second fills scratch
 * transfer tables by hand and passes them through transferredOrder and transferIn, to show which
 * discounts a plant puts on the new order. An imported copy is found by its old number, kept in
 * fdlorderno.
 */
#include "edt/transfer_copy.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "edt/transfer_files.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/programs.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/order_tables.h"
#include "support/project_folders.h"
#include "support/workstation.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// The table as another program reads it: field names, then one line a row.
std::vector<std::string> readBack(const fs::path& file) {
  const ScratchFolder folder;
  const fs::path out = folder / "rows.txt";
  const StartResult read = SystemPrograms().run(
      {"/usr/bin/python3",
       {(sourceFolder() / "tests/support/readers/read_table.py").string(), file.string(), out.string()}});
  // A failed run comes back as a single line, its problem text. column takes that for the field
  // names and returns no values, so the expectation fails.
  if (!read) return {read.problem};
  return words(readFile(out), "\n");
}

/// The column of that name in each row that `readBack` gave.
std::vector<std::string> column(const std::vector<std::string>& lines, std::string_view name) {
  const std::vector<std::string> names = split(lines.at(0), '|');
  // An unknown name gives the index just past the last field, where at() below throws instead of
  // handing back another column.
  const auto at = std::ranges::find(names, name) - names.begin();
  std::vector<std::string> values;
  for (size_t i = 1; i < lines.size(); ++i) values.push_back(split(lines[i], '|').at(at));
  return values;
}

// Gives each test one saved work order and a transfer folder. order refers into desk, so desk has
// to stay declared before it.
struct TransferCopyTest : ::testing::Test {
  Workstation desk;
  ScratchFolder drive;
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  fs::path folder;

  TransferCopyTest() {
    order.header().set(fpono, "PO 1");
    // Two 36-wide units fill this 72-wide line, which gives one line with sub-units beside a plain
    // one.
    Row mulled = desk.addLine(order, {"3421T", 72, 48});
    desk.addUnit(order, mulled, {"3121", 36, 48});
    desk.addUnit(order, mulled, {"3121", 36, 48});
    desk.addLine(order);
    desk.addAccessory(order, "LABOR", 100);
    desk.save(order);
    // The path and the Yes must be waiting before comfindtrdb runs. value() throws if no folder
    // comes back, so no test goes on without one.
    desk.prompts.chosenPath = drive / "thumb";
    desk.prompts.answers.push_back(Answer::Yes);
    folder = comfindtrdb(order.tables(), {}).value();
  }

  std::string exportOrder(std::string_view pono = "PO 2", std::string_view job = "Smith") {
    return comtranrec(order, folder, "work order", "OUT", order.header()[fwkorderno], pono, job);
  }
};

TEST_F(TransferCopyTest, AnExportReplacesTheEarlierCopyAndTiesSubUnitsToTheirLine) {
  ASSERT_EQ(exportOrder(), "W/O # " + order.number() + " exported to the Transfer Database.");
  ASSERT_EQ(exportOrder("PO 3", "Jones"), "W/O # " + order.number() + " exported to the Transfer Database.");

  const std::vector<std::string> headers = readBack(folder / "trwom.dbf");
  EXPECT_THAT(column(headers, "FWKORDERNO"), ElementsAre(order.number()));
  EXPECT_THAT(column(headers, "FREFNO"), ElementsAre("WORK ORDER"));
  EXPECT_THAT(column(headers, "FPONO"), ElementsAre("PO 3"));
  EXPECT_THAT(column(headers, "FJOBNAME"), ElementsAre("Jones"));
  EXPECT_THAT(column(headers, "FPRINTED"), ElementsAre("False"));

  const std::vector<std::string> lineSerials = column(readBack(folder / "trwot.dbf"), "FSERIALNO");
  ASSERT_EQ(lineSerials.size(), 2u);
  for (const std::string& serial : lineSerials) {
    EXPECT_EQ(serial.size(), 10u);
    EXPECT_EQ(serial[0], '_');
  }
  const std::vector<std::string> units = readBack(folder / "trwow.dbf");
  // Both units belong to the first line, so its serial appears twice and the plain line's not at
  // all.
  EXPECT_THAT(column(units, "FSERIALNO2"), ElementsAre(lineSerials[0], lineSerials[0]));
  EXPECT_THAT(column(units, "FWKORDERNO"), ElementsAre(order.number(), order.number()));
  EXPECT_EQ(column(readBack(folder / "trwac.dbf"), "FWKORDERNO").size(), 1u);
}

TEST_F(TransferCopyTest, AnOrderThatIsNotThereIsNotExported) {
  desk.prompts.messages.clear();
  EXPECT_EQ(comtranrec(order, folder, "WORK ORDER", "OUT", "999999", "", ""), "");
  ASSERT_THAT(desk.prompts.titles(), ElementsAre("KTR Database"));
  EXPECT_EQ(desk.prompts.messages[0].text, "Cannot locate 999999 in the KTR Database.");
  // The number exists this time, but the kind is empty in this call and the direction in the next.
  EXPECT_EQ(comtranrec(order, folder, "", "OUT", order.number(), "", ""), "");
  EXPECT_EQ(comtranrec(order, folder, "QUOTE", "", order.number(), "", ""), "");
  EXPECT_TRUE(Table::open(folder / "trwom.dbf").rows().empty());
}

TEST_F(TransferCopyTest, ATransferDatabaseInUseElsewhereTakesNoCopy) {
  // Holding the lines table open for the whole test is what blocks the export. The headers table
  // is free, yet it must stay empty, so no half copy is left.
  const Table elsewhere = Table::open(folder / "trwot.dbf");
  EXPECT_EQ(exportOrder(), "");
  EXPECT_TRUE(Table::open(folder / "trwom.dbf").rows().empty());
}

TEST_F(TransferCopyTest, AnImportAtADealerTakesNewNumbersAndLeavesTheRest) {
  ASSERT_FALSE(exportOrder().empty());
  const Decimal discount = order.header()[f2000dis];
  // The import goes into the tables the order was exported from, so original and copy stand side
  // by side and the copy needs its own number.
  const std::string result = comtranrec(order, folder, "WORK ORDER", "IN", order.number(), "PO 9", "Lee");
  const Rows headers = order.tables().headers().rows().where(
      [&](const Row& row) { return trim(row[fdlorderno]) == order.number(); });
  ASSERT_EQ(headers.count(), 1);
  const Row copy = *headers.first();
  EXPECT_EQ(result,
            fmt::format("Work Order {} imported into the W/O Order Entry System. Assigned new W/O # {}.",
                        order.number(), trim(copy[fwkorderno])));
  EXPECT_NE(copy[fwkorderno], order.header()[fwkorderno]);
  EXPECT_EQ(copy[fpono], "PO 9");
  EXPECT_EQ(copy[f2000dis], discount);
  EXPECT_EQ(copy[fedtstatus], order.header()[fedtstatus]);
  ASSERT_EQ(order.tables().linesOf(copy).count(), 2);
  const Row mulled = *order.tables().linesOf(copy).first();
  EXPECT_EQ(order.tables().unitsOf(mulled).count(), 2) << "the sub-units follow their line's new serial";
  EXPECT_EQ(order.tables().accessoriesOf(copy).count(), 1);
}

/// At a plant, a transferred order takes the dealer's own terms.
struct PlantImport : ::testing::Test {
  // Later members are initialised from earlier ones: orders and transfer need desk, and header is
  // a row of transfer. Keep them in this order.
  Workstation desk{sample::Kind::Plant};
  OrderTables& orders = desk.tables(OrderKind::Quote);
  OrderTables transfer = OrderTables::scratch(desk.session);
  Row header = transfer.headers().append();

  PlantImport() {
    Row dealer = *desk.session.table(kxdlr::table)
                      .rows()
                      .where([](const Row& row) { return row[kxdlr::factive]; })
                      .first();
    // The values differ by source, so a result tells where it came from: 42, 30 and 0 from the
    // dealer, 5 from the order's header, 7 from its lines.
    dealer.set(kxdlr::f2000who, 0);
    dealer.set(kxdlr::f2000dis, 42);
    dealer.set(kxdlr::fqarn6who, 30);
    dealer.set(kxdlr::fqarn68who, 0);
    dealer.set(kxdlr::fqarn68dis, 0);
    header.set(fwkorderno, "512");
    header.set(fdealerno, dealer[kxdlr::fdealerno]);
    header.set(frefno, "WORK ORDER");
    header.set(f2000dis, 5);
    addLine("1", "TEVR4", "3121");
    addLine("2", "qarn6 ", "6810");
    addLine("3", "QARN6", "3121");
    addLine("4", "VINYL", "3121");
  }

  void addLine(std::string_view serial, std::string_view code, std::string_view model) {
    Row line = transfer.lines().append();
    line.set(fwkorderno, "512");
    line.set(fserialno, serial);
    line.set(fitemno, std::stoi(std::string(serial)));
    line.set(fline, code);
    line.set(fmodelno, model);
    line.set(fdiscount, 7);
  }

  // Imports the scratch order and returns the discounts of the new lines, leaving the new header
  // in imported and the message in result for later checks.
  std::vector<Decimal> importedDiscounts(const TransferIn& how) {
    const std::string result = transferIn(
        orders,
        transferredOrder({transfer.headers(), transfer.lines(), transfer.units(), transfer.accessories()},
                         header),
        how);
    // A test may import twice and both copies then carry 512, so the last one is taken.
    const Row copy =
        *orders.headers().rows().where([](const Row& row) { return trim(row[fdlorderno]) == "512"; }).last();
    std::vector<Decimal> discounts;
    for (const Row& line : orders.linesOf(copy)) discounts.push_back(line[fdiscount]);
    imported = copy;
    this->result = result;
    return discounts;
  }

  // Empty until importedDiscounts has run; dereferencing it earlier is undefined behaviour.
  std::optional<Row> imported;
  std::string result;
};

TEST_F(PlantImport, LinesTakeTheirProductLinesTermsAndTheHeaderIsMarkedPosted) {
  // TEVR4 takes 42. The second line matches despite small letters and a trailing space, and its
  // model 6810 picks the zero fqarn68 terms, where 3121 on the third line picks 30. VINYL keeps
  // its own 7.
  EXPECT_THAT(importedDiscounts({.source = "QUOTE"}), ElementsAre(42, 0, 30, 7));
  EXPECT_EQ((*imported)[f2000dis], 42);
  EXPECT_EQ((*imported)[fedtstatus], "AUDITED/POSTED");
  EXPECT_EQ((*imported)[fedtstamp], "260310-0930-00");
  EXPECT_THAT((*imported)[ftranlog], HasSubstr("Imported from Portable Device."));
  EXPECT_EQ(result,
            fmt::format("Work Order 512 imported into the Quote Order Entry System. Assigned new Quote # {}.",
                        trim((*imported)[fwkorderno])));
}

TEST_F(PlantImport, OutsideSalesKeepTheirDiscountsButAreStillMarked) {
  header.set(fsalesman, "jo osales");
  EXPECT_THAT(importedDiscounts({.source = "QUOTE"}), ElementsAre(7, 7, 7, 7));
  EXPECT_EQ((*imported)[f2000dis], 5);
  EXPECT_EQ((*imported)[fedtstatus], "AUDITED/POSTED");

  // From a transfer database the order's own mark decides, and the plant sets route and dates itself.
  header.set(fcompldate, Date(2026, 4, 1));
  header.set(fdistrib, "XYZ");
  // The salesman is unchanged from the first import, yet the dealer's terms apply this time.
  EXPECT_THAT(importedDiscounts({.point = TransferPoint::Database, .source = "QUOTE"}),
              ElementsAre(42, 0, 30, 7));
  EXPECT_EQ((*imported)[fcompldate], Date());
  EXPECT_NE((*imported)[fdistrib], "XYZ");
}

TEST_F(PlantImport, TwoFilesWithOneOrderNumberKeepTheirOwnLines) {
  // The header is the same, but only one of the four lines is handed in. A count of 1 shows that
  // lines come from the rows passed, not from a search of the transfer tables by order number.
  ImportedRows first{.headers = {header}, .lines = {*transfer.lines().rows().first()}};
  EXPECT_EQ(transferredOrder(first, header).lines.size(), 1u);
  EXPECT_EQ(transferredOrder({transfer.headers(), transfer.lines(), transfer.units(), transfer.accessories()},
                             header)
                .lines.size(),
            4u);
}

}  // namespace
}  // namespace rvde
