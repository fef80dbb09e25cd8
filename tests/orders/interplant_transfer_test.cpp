/*
 * Sends work orders from plant VLM to plant CRV with interplanttransfer and then looks at both
 * sides: the tables in the CRV folder and the sender's header. The fixture saves one order of
 * which only the mulled line is meant for CRV; the tests change its plants, counts or marks,
 * transfer it, and look for the copy by the sender's order number. The sender's marks are read
 * through a second workstation, so they count only once they are stored. Failing writes show that
 * a transfer broken off at any of three steps leaves neither a copy nor a mark.
 */
#include "orders/interplant_transfer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dealers/other_plant.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/kes.h"
#include "schema/order_fields.h"
#include "support/failing_writes.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

/// At Velmora: a work order of a mulled line of two units, a single window and an accessory.
struct InterplantTransfer : ::testing::Test {
  // The header names VLM in all four plant fields, so the mulled line alone makes CRV the
  // receiver. Saving at the end matters because the checks read stored rows.
  InterplantTransfer() {
    for (const TextField& plant : {fpriplant, fmfgplant, finvplant, fplantcode})
      order.header().set(plant, "VLM");
    mulled.set(fmfgplant, "CRV");
    desk.addUnit(order, mulled, {"3121", 24, 36});
    desk.addUnit(order, mulled, {"3121", 24, 36});
    desk.save(order);
  }

  OrderTables corvane() { return OrderTables::openIn(desk.session, OrderKind::WorkOrder, folder()); }
  std::filesystem::path folder() const { return plantDataFolder(desk.session, "CRV"); }

  void transfer() { interplanttransfer(order.tables(), order.number(), desk.session.clock().now()); }

  // The copy gets a new fwkorderno at the other plant, so it is sought by fdlorderno, which keeps
  // the sender's number. The result is empty when no copy was made.
  std::optional<Row> copyIn(const OrderTables& tables) const {
    return tables.headers()
        .rows()
        .where([&](const Row& header) { return trim(header[fdlorderno]) == order.number(); })
        .first();
  }

  Row storedHeader() const {
    return Workstation(desk.another()).tables(OrderKind::WorkOrder).header(order.number()).value();
  }

  // Members are initialised from top to bottom, and each one below uses desk or order, so this
  // sequence must stay as it is.
  Workstation desk{sample::Kind::Plant};
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row mulled = desk.addLine(order, {"3121", 48, 36});
  Row single = desk.addLine(order);
  Row rail = desk.addAccessory(order, "RAIL", 15);
};

TEST_F(InterplantTransfer, TheWholeOrderGoesUnderCorvanesNumbersAndBothSidesAreMarked) {
  // Both counters are put into plain ints before the transfer, since it moves them on: the copy
  // must get exactly the number and the first serial that stand there now.
  const Row counters = Table::open(folder() / "kes").row(1);
  const int number = counters[kes::fwkorderno];
  const int serial = counters[kes::fserialno];
  transfer();
  const OrderTables received = corvane();
  const std::optional<Row> copy = copyIn(received);
  ASSERT_TRUE(copy);
  EXPECT_EQ((*copy)[fipdata], "RECVVLM");
  EXPECT_EQ(trim((*copy)[fiporderno]), order.number());
  EXPECT_EQ(trim((*copy)[fwkorderno]), std::to_string(number));
  EXPECT_FALSE((*copy)[fplantrans].isBlank());
  EXPECT_THAT(std::string((*copy)[ftranlog]), HasSubstr("Imported from Plant VLM to VLM"));

  const Rows lines = received.linesOf(*copy);
  ASSERT_EQ(lines.count(), 2);
  const Row firstLine = lines.first().value();
  EXPECT_EQ(firstLine[fmfgplant], "CRV");
  EXPECT_EQ(trim(firstLine[fserialno]), std::to_string(serial));
  const Rows units = received.unitsOf(firstLine);
  ASSERT_EQ(units.count(), 2);
  // The line takes its serial before its sub-units.
  EXPECT_LT(val(firstLine[fserialno]), val(units.first().value()[fserialno]));
  // The single line goes along although it was not meant for CRV, and it keeps the plant it had.
  EXPECT_EQ(lines.last().value()[fmfgplant], single[fmfgplant]);
  EXPECT_EQ(received.accessoriesOf(*copy).count(), 1);

  const Row sent = storedHeader();
  EXPECT_EQ(sent[fipdata], "SENTCRV");
  EXPECT_EQ(sent[fiporderno], (*copy)[fwkorderno]);
}

TEST_F(InterplantTransfer, ATransferredOrderIsRefusedOnBothSides) {
  transfer();
  // The first call has marked the header, so this one must stop with a message.
  transfer();
  EXPECT_THAT(desk.prompts.messages.back().text, HasSubstr("It cannot be transfered again."));

  // A copy that came over while the sender's marks were lost is found by its origin and dealer.
  Row sent = order.header();
  // All three marks are blanked and committed, which leaves only the copy in the other folder to
  // give the earlier transfer away.
  sent.set(fplantrans, DateTime());
  sent.set(fipdata, "");
  sent.set(fiporderno, "");
  ASSERT_TRUE(order.tables().headers().commit());
  desk.prompts.messages.clear();
  transfer();
  EXPECT_THAT(desk.prompts.titles(), Contains("Interplant Transfer"));
  // A count of exactly 1 shows that the refused call did not add a second copy.
  EXPECT_EQ(corvane()
                .headers()
                .rows()
                .where([&](const Row& header) { return trim(header[fdlorderno]) == order.number(); })
                .count(),
            1);
}

TEST_F(InterplantTransfer, AFailedCopyIsTakenAwayAndTheSenderStaysUnmarked) {
  // The path picks the table whose writes fail, and the reason is the ending that the last message
  // must carry for that step.
  struct Case {
    std::string failing;
    std::string why;
  };
  for (const Case& fault : {Case{"ZIRUZ/DATA/kes", "no new order number could be taken there"},
                            Case{"ZIRUZ/DATA/kxwot", "its copy could not be stored there"},
                            Case{"KTR/DATA/kxwom", "it could not be marked as sent here"}}) {
    SCOPED_TRACE(fault.failing);
    desk.prompts.messages.clear();
    // Plenty of No answers are queued so that the prompts raised during the failure do not run out
    // of answers; the list is emptied before the final transfer.
    desk.prompts.answers.assign(10, Answer::No);
    {
      // The fault lasts only as long as this block, so the checks after it work on tables that can
      // be written again.
      const FailingWrites failing({.file = fault.failing});
      transfer();
    }
    EXPECT_THAT(desk.prompts.messages.back().text,
                HasSubstr("was not transfered to plant CRV: " + fault.why));
    EXPECT_FALSE(copyIn(corvane()));
    EXPECT_TRUE(storedHeader()[fplantrans].isBlank());
    // The header in memory is checked besides the stored one: a mark left here would go out with
    // the next save.
    EXPECT_TRUE(order.header()[fipdata].empty());
  }
  desk.prompts.answers.clear();
  // With writes working, the same order goes through, so the three failed attempts left nothing
  // that blocks a new one.
  transfer();
  EXPECT_TRUE(copyIn(corvane()));
}

TEST_F(InterplantTransfer, ALineWithoutUnitsBringsNoSubUnits) {
  // Only the count is set to 0; the test does not remove the two unit rows, so a transfer that
  // went by the rows alone would still bring them.
  mulled.set(fnumunits, 0);
  desk.save(order);
  transfer();
  const OrderTables received = corvane();
  EXPECT_EQ(received.unitsOf(received.linesOf(copyIn(received).value()).first().value()).count(), 0);
}

TEST_F(InterplantTransfer, AnOrderWithNothingForTheOtherPlantStaysHere) {
  // This was the only line set to CRV, so after the change no line names another plant.
  mulled.set(fmfgplant, "VLM");
  desk.save(order);
  transfer();
  EXPECT_THAT(desk.prompts.messages.back().text,
              HasSubstr("does not have any line items selected to go to a plant other than VLM."));
  EXPECT_FALSE(copyIn(corvane()));
}

TEST_F(InterplantTransfer, TheHeadersPlantSendsEveryLineAndAnOrderWithoutLinesStays) {
  // Here the header says VLM and the mulled line CRV, and the line decides. Further down the
  // header says CRV and the line VLM, and then the header decides.
  EXPECT_EQ(receivingPlantOf(order.tables(), order.header()), "CRV");
  order.header().set(fmfgplant, "CRV");
  mulled.set(fmfgplant, "VLM");
  EXPECT_EQ(receivingPlantOf(order.tables(), order.header()), "CRV");

  OpenOrder& bare = desk.newOrder(OrderKind::WorkOrder);
  bare.header().set(fmfgplant, "VLM");
  // An accessory meant for CRV does not count: without lines the answer stays VLM.
  desk.addAccessory(bare, "RAIL", 15).set(fmfgplant, "CRV");
  EXPECT_EQ(receivingPlantOf(bare.tables(), bare.header()), "VLM");
}

// The log line names the header's own manufacturing plant, which stays this one when only lines go away.
TEST_F(InterplantTransfer, TheLogLineNamesTheHeadersManufacturingPlant) {
  transfer();
  EXPECT_THAT(std::string(storedHeader()[ftranlog]), HasSubstr("Imported from Plant VLM to VLM"));
  EXPECT_THAT(std::string(copyIn(corvane()).value()[ftranlog]), HasSubstr("Imported from Plant VLM to VLM"));
}

// A plant code other than Corvane's has no folder suffix, so it names the first plant's folder: at Velmora
// that is the folder in use, and nothing may be copied there, least of all into Corvane's.
TEST_F(InterplantTransfer, AnUnknownPlantCodeIsNeverSentToCorvane) {
  EXPECT_EQ(plantDataFolder(desk.session, "XYZ"), plantDataFolder(desk.session, "VLM"));
  mulled.set(fmfgplant, "XYZ");
  desk.save(order);
  transfer();
  EXPECT_FALSE(copyIn(corvane()));
  // The sender must not be marked either, or the order would look transferred with no copy
  // anywhere.
  EXPECT_TRUE(isBlank(storedHeader()[fipdata]));
}

TEST(FolderPlantCode, OnlyCorvaneHasASuffix) {
  EXPECT_EQ(GetFolderPlantCode("CRV"), "AZ");
  EXPECT_EQ(GetFolderPlantCode("VLM"), "");
  EXPECT_EQ(GetFolderPlantCode(""), "");
}

}  // namespace
}  // namespace rvde
