/*
 * Takes scheduled screen pieces through to the supplier's CSV: choosing them by filter, writing
 * the file, marking the ordered units and putting the file's name on their pieces. The fixture
 * stores one work order with a plain line and a mulled line of two units, then four pieces that
 * point to them by serial number. The tests pick rows with scheduledScreens, pass them to
 * writeAluminiumOrder, and read back the CSV and the stored tables. The marks feed back into the
 * choice, so a list taken after a successful write differs from one taken before it.
 */
#include "purchasing/aluminium_screen_order.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "schema/kxwds.h"
#include "schema/order_fields.h"
#include "session/installation.h"
#include "supplier_csv.h"
#include "support/failing_writes.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using ::testing::ElementsAre;

// Columns of the aluminium file, counted from 0.
constexpr size_t kOrder = 0;
constexpr size_t kSerial = 5;
constexpr size_t kWidth = 8;
constexpr size_t kPull = 10;
constexpr size_t kColour = 12;
constexpr size_t kMesh = 13;
constexpr size_t kSpreader = 15;
constexpr size_t kBatchId = 16;
constexpr size_t kCustomerPo = 19;
constexpr size_t kRequired = 20;

/// On Monday 21 December 2026, the scheduled screens of a slider and of a mulled line of two units.
class AluminiumScreenOrderTest : public testing::Test {
 protected:
  AluminiumScreenOrderTest() {
    desk.clock.set(DateTime(Date(2026, 12, 21), 8, 0));
    // The comma and the byte E9 test the text conversion: read back from the file, the comma has
    // become a space, which leaves two spaces in a row, and the accented letter is the UTF-8 pair
    // C3 A9.
    order.header().set(fpono, "O'Hara, Caf\xE9");
    desk.save(order);
    OrderTables set = OrderTables::open(desk.session, OrderKind::WorkOrder);
    piece(set, slider, slider, "KS", "S", Date(2027, 1, 4));
    piece(set, mulled, first, "BC", "H", Date(2027, 1, 5));
    piece(set, mulled, second, "KS", "H", Date(2026, 12, 30));
    // A second piece of the slider, dated one day before 2019. The list leaves it out by its date,
    // but a written order still names it, because it shares the serial of an ordered unit.
    piece(set, slider, slider, "KS", "S", Date(2018, 12, 31));
    EXPECT_TRUE(set.screens().commit());
  }

  // Appends without committing, so the caller has to commit the screens table. The unit gives
  // serial and model, the line gives order and item number; for a screen of the line itself the
  // same row is passed twice.
  static void piece(const OrderTables& set, const Row& line, const Row& unit, const char* colour,
                    const char* code, Date scheduled) {
    Row piece = set.screens().append();
    piece.set(kxwds::fserialno, unit[fserialno]);
    piece.set(kxwds::fserialno2, line[fserialno]);
    piece.set(kxwds::fwkorderno, line[fwkorderno]);
    piece.set(kxwds::fitemno, line[fitemno]);
    piece.set(kxwds::funitno, unit == line ? 0 : int(unit[funitno]));
    piece.set(kxwds::fmodelno, unit[fmodelno]);
    piece.set(kxwds::fprodtype, "WIND");
    piece.set(kxwds::fscreen, code);
    piece.set(kxwds::fscreenclr, colour);
    piece.set(kxwds::fmeshtype, "reg mesh 18x16");
    piece.set(kxwds::fschddate, scheduled);
    piece.set(kxwds::fscreencnt, 1);
    piece.set(kxwds::fhorscrn, 36);
    piece.set(kxwds::fverscrn, 35.25);
    piece.set(kxwds::fsccompl, Date(2027, 1, 8));
  }

  // Opens its own set of tables at each call, so changes made through another set must be
  // committed before they can be expected here. Serials are trimmed, as in serialOf, so that
  // padding does not spoil the comparison.
  std::vector<std::string> listedSerials(const ScheduledScreenChoice& choice) {
    const OrderTables set = OrderTables::open(desk.session, OrderKind::WorkOrder);
    std::vector<std::string> serials;
    for (const Row& piece : scheduledScreens(set, choice)) serials.push_back(trim(piece[kxwds::fserialno]));
    return serials;
  }

  static std::string serialOf(const Row& row) { return trim(row[fserialno]); }

  // Members are built in the order they are declared, and each one below needs an earlier one: the
  // order needs the desk, the lines need the order, and the units need their mulled line.
  Workstation desk{sample::Kind::Plant};
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row slider = desk.addLine(order, {"3121", 48, 36});
  Row mulled = desk.addLine(order, {"3020", 72, 48});
  Row first = desk.addUnit(order, mulled, {"3121", 36, 48});
  Row second = desk.addUnit(order, mulled, {"3121", 36, 48});
};

TEST_F(AluminiumScreenOrderTest, TheChoicesSelectByDateTypeRailColourAndMesh) {
  // The dates 30 December, 4 January and 5 January give second, slider, first, which is not the
  // order in which the pieces were appended.
  EXPECT_THAT(listedSerials({}), ElementsAre(serialOf(second), serialOf(slider), serialOf(first)))
      << "from 2019 on, by scheduled date";
  EXPECT_THAT(listedSerials({.colour = "BLACK"}), ElementsAre(serialOf(second), serialOf(slider)))
      << "KS alone";
  // BLACK is the beginning of this name, yet the two choices do not mix: BLACK finds the pieces
  // stored as KS, and BLACK CARBON the one stored as BC.
  EXPECT_THAT(listedSerials({.colour = "BLACK CARBON"}), ElementsAre(serialOf(first)));
  EXPECT_THAT(listedSerials({.pullRail = "No Pull Rail"}), ElementsAre(serialOf(second), serialOf(first)));
  EXPECT_THAT(listedSerials({.scheduled = Date(2027, 1, 4)}), ElementsAre(serialOf(slider)));
  EXPECT_THAT(listedSerials({.type = "Patio Door Screens"}), ElementsAre());
  // The pieces store "reg mesh 18x16"; the choice goes by the supplier's wording, which is also
  // what the mesh column of the CSV holds.
  EXPECT_THAT(listedSerials({.mesh = "CHARCOAL FIBER"}), testing::SizeIs(3));
  EXPECT_THAT(listedSerials({.mesh = "RUDUD IVOV"}), ElementsAre());
}

TEST_F(AluminiumScreenOrderTest, CreatePoWritesTheListMarksItsUnitsAndNamesThePieces) {
  const OrderTables set = OrderTables::open(desk.session, OrderKind::WorkOrder);
  // Taken once and used for both writes below. A new list after the first write would be empty,
  // and the second file would have nothing to name.
  const std::vector<Row> listed = scheduledScreens(set, {.colour = "BLACK"});
  const AluminiumOrder written = writeAluminiumOrder(set, listed);

  ASSERT_EQ(written.run.problem, "");
  EXPECT_EQ(written.shownName, "Alum122126");
  ASSERT_EQ(written.run.files.size(), 1u);
  EXPECT_EQ(written.run.files[0].path.filename(), "Alum122126VLM.csv");
  const CsvRows rows = readSupplierCsv(written.run.files[0].path);
  ASSERT_EQ(rows.size(), 3u);
  for (const auto& row : rows) EXPECT_EQ(row.size(), 22u);
  EXPECT_THAT(csvColumn(rows, kOrder), ElementsAre("PO#", "Alum122126", "Alum122126"));
  EXPECT_EQ(rows[1][kSerial], serialOf(second) + " - 2");
  EXPECT_EQ(rows[1][kWidth], "36.");
  EXPECT_EQ(rows[1][kPull], "Bottom");
  EXPECT_EQ(rows[1][kColour], "KS");
  EXPECT_EQ(rows[1][kMesh], "CHARCOAL FIBER");
  EXPECT_EQ(rows[1][kSpreader], "");
  EXPECT_EQ(rows[1][kBatchId], "  -   - # ");
  EXPECT_EQ(rows[1][kCustomerPo], "O'Hara  Caf\xC3\xA9");
  // The required date comes from fsccompl, 8 January 2027, and not from the scheduled date of the
  // piece, 30 December 2026.
  EXPECT_EQ(rows[1][kRequired], "01/08/2027");

  EXPECT_THAT(storedColumn(desk.session.gdatadir() / "kxwow.dbf", "FSERIALNO", "FSCRN_PO"),
              ElementsAre(serialOf(first) + "=", serialOf(second) + "=True"))
      << "the piece's own unit";
  EXPECT_THAT(storedColumn(desk.session.gdatadir() / "kxwot.dbf", "FSERIALNO", "FSCRN_PO"),
              ElementsAre(serialOf(slider) + "=True", serialOf(mulled) + "="));
  // The name stored on the pieces has "-0" where the file on disk has no suffix:
  // Alum122126-0VLM.csv stands for Alum122126VLM.csv.
  EXPECT_THAT(
      storedColumn(desk.session.gdatadir() / "kxwds.dbf", "FSERIALNO", "FEDIFNAME"),
      ElementsAre(serialOf(slider) + "=Alum122126-0VLM.csv", serialOf(first) + "=",
                  serialOf(second) + "=Alum122126-0VLM.csv", serialOf(slider) + "=Alum122126-0VLM.csv"))
      << "every piece of an ordered unit, listed or not";
  // The unit first was neither ordered nor marked, but it shares the mulled line with second,
  // whose mark hides them both.
  EXPECT_THAT(listedSerials({}), ElementsAre()) << "a marked unit takes its line out of the list";

  // A second order on the same day gets "-1" in the shown name and the file name, while the PO#
  // column keeps the plain Alum122126.
  const AluminiumOrder again = writeAluminiumOrder(set, listed);
  EXPECT_EQ(again.shownName, "Alum122126-1");
  EXPECT_EQ(again.run.files.at(0).path.filename(), "Alum122126-1VLM.csv");
  EXPECT_EQ(readSupplierCsv(again.run.files[0].path).at(1).at(kOrder), "Alum122126");
}

// A casement's screen keeps its colour by name; the vendor reads the two letters of its code.
TEST_F(AluminiumScreenOrderTest, AScreenColourKeptByNameIsOrderedByItsCode) {
  OrderTables set = OrderTables::open(desk.session, OrderKind::WorkOrder);
  Row adobe = set.screens().rowsWith(kxwds::FSERIALNO, first[fserialno]).first().value();
  // Bronze, whose code "ZS" is not the first letters of its name, is chosen by its code all the same.
  adobe.set(kxwds::fscreenclr, "BRONZE");
  // Committed before each list, since listedSerials reads through a set of its own.
  ASSERT_TRUE(set.screens().commit());
  EXPECT_THAT(listedSerials({.colour = "BRONZE"}), ElementsAre(serialOf(first)));
  adobe.set(kxwds::fscreenclr, "ADOBE");
  ASSERT_TRUE(set.screens().commit());
  EXPECT_THAT(listedSerials({.colour = "ADOBE"}), ElementsAre(serialOf(first)));

  const AluminiumOrder written = writeAluminiumOrder(set, scheduledScreens(set, {.colour = "ADOBE"}));
  ASSERT_EQ(written.run.problem, "");
  EXPECT_EQ(readSupplierCsv(written.run.files.at(0).path).at(1).at(kColour), "AD");
}

TEST_F(AluminiumScreenOrderTest, AFileThatCannotBeWrittenMarksNothing) {
  const OrderTables set = OrderTables::open(desk.session, OrderKind::WorkOrder);
  const std::vector<Row> listed = scheduledScreens(set, {});
  // The fault lasts until the end of the test and names the folder the order file goes to. The
  // rows are listed before it starts.
  const FailingWrites failing(
      {.file = desk.session.installation().gscndir.string() + "/", .fault = FailingWrites::Fault::DiskFull});
  const AluminiumOrder written = writeAluminiumOrder(set, listed);
  EXPECT_TRUE(written.run.files.empty());
  EXPECT_TRUE(contains(written.run.problem, "Alum122126VLM.csv")) << written.run.problem;
  // Marked units drop out of this list, so three serials mean that no unit was marked.
  EXPECT_THAT(listedSerials({}), testing::SizeIs(3));
}

}  // namespace
}  // namespace rvde
