#include "costing/inventory_sweeps.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "platform/base/text.h"
#include "schema/kxitm.h"
#include "schema/materials.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/production.h"
#include "session/database.h"
#include "support/failing_writes.h"
#include "support/workstation.h"

namespace rvde {
namespace {

namespace txn = kxwtxn;

/// At Velmora: order 200010 with a line of two windows, both scanned complete, that use 3 cam locks each;
/// order 190000 the same, which the sweeps leave alone; a transaction of a deleted line, whose serial sorts
/// after the first line's at the start order; a placeholder.
class InventorySweepsTest : public testing::Test {
 protected:
  InventorySweepsTest() {
    desk.session.database().gplantcode = "VLM";
    for (const std::string_view order : {"200010", "190000"}) {
      const std::string serial = order == "200010" ? "L1" : "L9";
      Row header = headers.append();
      header.set(fwkorderno, order);
      Row line = lines.append();
      line.set(fwkorderno, order);
      line.set(fserialno, serial);
      line.set(fqty, 2);
      for (int unit = 0; unit < 2; ++unit) {
        Row detail = production.append();
        detail.set(kxwowd::fserialno, serial);
        detail.set(kxwowd::fserialno2, serial);
        detail.set(kxwowd::fbccomp, DateTime(Date(2026, 3, 9), 10));
      }
      record(order, serial, 3, 6, 0, "RUN1");
    }
    record("200010", "M1", 3, 6, 2, "RUN1");
    record("200010", "L1", 0, 0, 0, "").set(txn::fpartno, "NO-SUCH-PART");
    for (Table* table : {&headers, &lines, &production, &records}) static_cast<void>(table->commit());
    Table parts = desk.session.open(kxitm::table);
    Row part = parts.find(kxitm::FPARTNO, "CAMLOCK-WH").value();
    parts.update(part, [](Row& row) {
      row.set(kxitm::fcommitted, 20);
      row.set(kxitm::fonhand, 50);
      row.set(kxitm::fpicktouse, 1);
    });
  }

  Row record(std::string_view order, std::string_view serial, Decimal perUnit, Decimal total, Decimal used,
             std::string_view run) {
    Row row = records.append();
    row.set(txn::fwkorderno, order);
    row.set(txn::fserialno, serial);
    row.set(txn::fserialno2, serial);
    row.set(txn::fpartno, "CAMLOCK-WH");
    row.set(txn::fuseper, perUnit);
    row.set(txn::fusetot, total);
    row.set(txn::fused, used);
    row.set(txn::fqty, 2);
    row.set(txn::fpicktouse, 1);
    row.set(txn::fvalidated, run);
    return row;
  }

  Row part() { return desk.session.open(kxitm::table).find(kxitm::FPARTNO, "CAMLOCK-WH").value(); }

  std::vector<std::string> stored() {
    std::vector<std::string> texts;
    const Table table = desk.session.open(txn::table);
    for (const Row& row : table.rows()) {
      texts.push_back(trim(row[txn::fwkorderno]) + "|" + trim(row[txn::fserialno]) + "|" +
                      row[txn::fused].text(0));
    }
    return texts;
  }

  Workstation desk{sample::Kind::Plant};
  Table headers = desk.session.open(kxwom::table, {.buffered = true});
  Table lines = desk.session.open(kxwot::table, {.buffered = true});
  Table production = desk.session.open(kxwowd::table, {.buffered = true});
  Table records = desk.session.open(txn::table, {.buffered = true});
};

TEST_F(InventorySweepsTest, TheOnDemandSweepTakesWhatWasMadeAndClearsWhatNoLineHas) {
  for (Table* table : {&headers, &lines, &production, &records}) *table = Table::inMemory(txn::table);
  std::optional<InventorySweep> sweep = InventorySweep::open(desk.session);
  ASSERT_TRUE(sweep);
  EXPECT_TRUE(sweep->recomputePass(true));
  EXPECT_TRUE(sweep->run("on_demand_update_validate"));
  sweep.reset();
  // 6 used at 200010; 190000 is below Velmora's 200000; the orphan and the placeholder are gone.
  EXPECT_THAT(stored(), testing::UnorderedElementsAre("200010|L1|6", "190000|L9|0"));
  // 6 made and 4 given back by the deleted line.
  EXPECT_EQ(part()[kxitm::fcommitted], 20 - 6 - 4);
  EXPECT_EQ(part()[kxitm::fonhand], 50 - 6);
}

TEST_F(InventorySweepsTest, WithAnotherUserInNothingChanges) {
  std::optional<InventorySweep> sweep = InventorySweep::open(desk.session);
  EXPECT_FALSE(sweep);
  EXPECT_THAT(desk.prompts.messages.back().text, testing::HasSubstr("\"Exclusively\""));
  EXPECT_EQ(part()[kxitm::fcommitted], 20);
}

TEST_F(InventorySweepsTest, CommittedIsRebuiltFromWhatIsStillToBeUsed) {
  for (Table* table : {&headers, &lines, &production, &records}) *table = Table::inMemory(txn::table);
  {
    Table table = desk.session.open(txn::table);
    Row mended = table.rows(txn::FWKORDERNO).toVector().front();
    table.update(mended, [](Row& row) {
      row.set(txn::fuseper, 2);
      row.set(txn::fqty, 5);
      row.set(txn::fusetot, 10);
      row.set(txn::fused, 7);  // not a whole number of units
      row.set(txn::fusedqty, 3);
      row.set(txn::fwastenet, 0.5);
    });
  }
  std::optional<InventorySweep> sweep = InventorySweep::open(desk.session);
  ASSERT_TRUE(sweep);
  EXPECT_TRUE(sweep->run("RESET_COMMITTED_VALUES_ONLY"));
  sweep.reset();
  // 10 - 6 still to use on the mended one and 0.5 waste for each of its 2 windows not yet made, 6 on the
  // next; the 2 used of the third are no whole window of 3 and go back to 0, so all 6 of it stay committed;
  // the placeholder holds nothing.
  EXPECT_EQ(part()[kxitm::fcommitted], 5 + 6 + 6);
  // One log row for the part, the first mend.
  const Table log = desk.session.open(bfelog::table);
  ASSERT_EQ(log.rows().count(), 1);
  EXPECT_THAT(
      log.rows().first().value()[bfelog::fformula],
      testing::StartsWith("Adjusted kxwtxn.fused during a ValidateUsedCostValues call originating from "
                          "RESET_COMMITTED_VALUES_ONLY.\rPrior fused      = 7.0000"));
}

TEST_F(InventorySweepsTest, RebuiltCommittedAddsTheWasteOfTheUnitsNotYetMade) {
  for (Table* table : {&headers, &lines, &production, &records}) *table = Table::inMemory(txn::table);
  {
    Table table = desk.session.open(txn::table);
    Row waste = table.rows(txn::FWKORDERNO).toVector().front();
    table.update(waste, [](Row& row) {
      row.set(txn::fuseper, 2);
      row.set(txn::fqty, 5);
      row.set(txn::fusetot, 10);
      row.set(txn::fused, 4);
      row.set(txn::fusedqty, 2);
      row.set(txn::fwastenet, 0.5);
    });
  }
  std::optional<InventorySweep> sweep = InventorySweep::open(desk.session);
  ASSERT_TRUE(sweep);
  EXPECT_TRUE(sweep->run("RESET_COMMITTED_VALUES_ONLY"));
  sweep.reset();
  // 10 - 4 still to use and 0.5 waste for each of the 3 windows not yet made; the other two hold 6 each.
  EXPECT_EQ(part()[kxitm::fcommitted], Decimal(7.5) + 6 + 6);
}

TEST_F(InventorySweepsTest, ALinesMaterialCostIsWhatItsValidTransactionsCost) {
  for (Table* table : {&headers, &lines, &production, &records}) *table = Table::inMemory(txn::table);
  {
    Table table = desk.session.open(txn::table);
    for (Row row : table.rows()) table.update(row, [](Row& each) { each.set(txn::fcosttot, 12.5); });
  }
  std::optional<InventorySweep> sweep = InventorySweep::open(desk.session);
  ASSERT_TRUE(sweep);
  EXPECT_TRUE(sweep->run("RECALC_FMAT_COST"));
  sweep.reset();
  const Table stored = desk.session.open(kxwot::table);
  EXPECT_EQ(stored.find(kxwot::FSERIALNO, "L1").value()[fmat_cost],
            12.5);  // the placeholder is not validated
}

TEST(InventorySweeps, StartAtThePlantsFirstOrder) {
  EXPECT_EQ(sweepStartOf("VLM"), 180300);
  EXPECT_EQ(sweepStartOf("CRV"), 1000);
  EXPECT_EQ(sweepStartOf(""), 100);
  EXPECT_TRUE(isInventorySweep(" kxwtxn_full_sweep "));
  EXPECT_FALSE(isInventorySweep("VALIDATE"));
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

/// A work order of two white 3121 sliders whose bill calls for a camlock assembly, entered at another
/// workstation that has left since: a sweep needs the tables to itself. `prepare` sets more of its line.
struct CamlockOrder {
  std::string number;
  std::string serial;
};

CamlockOrder enterCamlockOrder(Workstation& desk, const std::function<void(Row&)>& prepare = {}) {
  desk.changeReference(kxbom::table)
      .find(kxbom::FMODELNO, "3121           WH")
      ->set(kxbom::fbillofmat, "LK100WH        EA        ASM3\r");
  Workstation entry = desk.another();
  OpenOrder& order = entry.newOrder(OrderKind::WorkOrder);
  Row line = entry.addLine(order, {.model = "3121", .width = 36, .height = 48, .quantity = 2});
  line.set(fcolor, "WH");
  if (prepare) prepare(line);
  entry.save(order);
  return {trim(order.number()), trim(line[fserialno])};
}

/// Whatever the saves recorded goes, so that the sweep has it all to do.
void forgetRecordedMaterial(const Workstation& desk) {
  Table records = desk.session.open(txn::table);
  for (Row record : records.rows()) record.remove();
}

TEST(InventorySweepRun, CostsEveryOrderAgainBeforeItsPasses) {
  Workstation desk{sample::Kind::Plant};
  const std::string number = enterCamlockOrder(desk).number;
  forgetRecordedMaterial(desk);
  EXPECT_EQ(runInventorySweep(desk.session, "SWEEP_AND_RESET_COMMITTED_VALUES"), SweepOutcome::Stored);
  const Table records = desk.session.open(txn::table);
  const std::vector<Row> recorded = records.rowsWith(txn::FWKORDERNO, number).toVector();
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(recorded[0][txn::fusetot], 6);
  EXPECT_EQ(desk.session.open(kxitm::table).find(kxitm::FPARTNO, "CAMLOCK-WH").value()[kxitm::fcommitted], 6);
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

/// A part that the bill held when the order was first costed: 6 committed, 2 of them used, 2 a piece.
void recordDroppedCrank(Table& records, const std::string& number, const std::string& serial) {
  Row gone = records.append();
  gone.set(txn::fwkorderno, number);
  gone.set(txn::fserialno, serial);
  gone.set(txn::fserialno2, serial);
  gone.set(txn::fpartno, "CRANK-WH");
  gone.set(txn::fuseper, 3);
  gone.set(txn::fusetot, 6);
  gone.set(txn::fused, 2);
  gone.set(txn::fpicktouse, 2);
  gone.set(txn::fvalidated, "_EARLIER");
}

TEST(InventorySweepRun, TheOnDemandSweepExpiresWhatAWalkedUnitsBillNoLongerHolds) {
  Workstation desk{sample::Kind::Plant};
  const auto [number, serial] = enterCamlockOrder(desk, [](Row& line) { line.set(favailcomp, 2); });
  {
    Table records = desk.session.open(txn::table);
    recordDroppedCrank(records, number, serial);
    Table parts = desk.session.open(kxitm::table);
    Row crank = parts.find(kxitm::FPARTNO, "CRANK-WH").value();
    parts.update(crank, [](Row& row) { row.set(kxitm::fcommitted, 10); });
  }
  EXPECT_EQ(runInventorySweep(desk.session, "ON_DEMAND_UPDATE_VALIDATE"), SweepOutcome::Stored);
  const Table records = desk.session.open(txn::table);
  std::optional<Row> crankRecord;
  for (const Row& record : records.rowsWith(txn::FWKORDERNO, number)) {
    if (trim(record[txn::fpartno]) == "CRANK-WH") crankRecord = record;
  }
  ASSERT_TRUE(crankRecord);
  EXPECT_TRUE((*crankRecord)[txn::fexpired]);
  EXPECT_EQ((*crankRecord)[txn::fusetot], 0);
  EXPECT_EQ((*crankRecord)[txn::fused], 2);  // what it used stays used
  // The 4 still unused go back at 2 a piece.
  EXPECT_EQ(desk.session.open(kxitm::table).find(kxitm::FPARTNO, "CRANK-WH").value()[kxitm::fcommitted], 8);
}

// The expired row goes with the pieces it gives back: when the parts cannot be stored, the row stays open,
// still holding what it committed, for the next sweep to expire.
TEST(InventorySweepRun, AnExpiryWhosePartsCannotBeStoredLeavesTheRowOpen) {
  Workstation desk{sample::Kind::Plant};
  const auto [number, serial] = enterCamlockOrder(desk, [](Row& line) { line.set(favailcomp, 2); });
  {
    Table records = desk.session.open(txn::table);
    recordDroppedCrank(records, number, serial);
    Table parts = desk.session.open(kxitm::table);
    Row crank = parts.find(kxitm::FPARTNO, "CRANK-WH").value();
    parts.update(crank, [](Row& row) { row.set(kxitm::fcommitted, 10); });
  }
  {
    const FailingWrites failing({.file = "kxitm"});
    desk.prompts.answers.assign(5, Answer::No);
    EXPECT_NE(runInventorySweep(desk.session, "ON_DEMAND_UPDATE_VALIDATE"), SweepOutcome::Stored);
  }
  const Table records = desk.session.open(txn::table);
  std::optional<Row> crankRecord;
  for (const Row& record : records.rowsWith(txn::FWKORDERNO, number)) {
    if (trim(record[txn::fpartno]) == "CRANK-WH") crankRecord = record;
  }
  ASSERT_TRUE(crankRecord);
  EXPECT_FALSE((*crankRecord)[txn::fexpired]);
  EXPECT_EQ((*crankRecord)[txn::fusetot], 6);
  EXPECT_EQ(desk.session.open(kxitm::table).find(kxitm::FPARTNO, "CRANK-WH").value()[kxitm::fcommitted], 10);
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

/// The shop floor's scans of a line are taken before the expiry: a line costed again, none of whose units is
/// complete any more, gives back what it had used, and its dropped part then gives back all it committed.
TEST(InventorySweepRun, ALineCostedAgainGivesBackItsUsedMaterialBeforeTheExpiry) {
  Workstation desk{sample::Kind::Plant};
  const auto [number, serial] = enterCamlockOrder(desk, [](Row& line) { line.set(favailcomp, 2); });
  const auto crank = [&] { return desk.session.open(kxitm::table).find(kxitm::FPARTNO, "CRANK-WH").value(); };
  Decimal onHand;
  {
    Table records = desk.session.open(txn::table);
    recordDroppedCrank(records, number, serial);
    Table production = desk.session.open(kxwowd::table);
    for (int unit = 0; unit < 2; ++unit) {
      Row detail = production.append();
      detail.set(kxwowd::fwkorderno, number);
      detail.set(kxwowd::fserialno, serial);
      detail.set(kxwowd::fserialno2, serial);
    }
    Table parts = desk.session.open(kxitm::table);
    Row part = parts.find(kxitm::FPARTNO, "CRANK-WH").value();
    parts.update(part, [](Row& row) { row.set(kxitm::fcommitted, 10); });
    onHand = crank()[kxitm::fonhand];
  }
  EXPECT_EQ(runInventorySweep(desk.session, "ON_DEMAND_UPDATE_VALIDATE"), SweepOutcome::Stored);
  const Table records = desk.session.open(txn::table);
  for (const Row& record : records.rowsWith(txn::FWKORDERNO, number)) {
    if (trim(record[txn::fpartno]) != "CRANK-WH") continue;
    EXPECT_TRUE(record[txn::fexpired]);
    EXPECT_EQ(record[txn::fused], 0) << "no unit is complete";
  }
  // The 2 used come back at 2 a piece (10 + 1), then all 6 unused at 2 a piece go (11 - 3).
  EXPECT_EQ(crank()[kxitm::fcommitted], 8);
  EXPECT_EQ(crank()[kxitm::fonhand], onHand + 1);
}

TEST(InventorySweepRun, AnOrderThatCannotBeStoredIsAskedAboutAndMovesNoStock) {
  Workstation desk{sample::Kind::Plant};
  const std::string number = enterCamlockOrder(desk).number;
  forgetRecordedMaterial(desk);
  const auto committed = [&] {
    return desk.session.open(kxitm::table).find(kxitm::FPARTNO, "CAMLOCK-WH").value()[kxitm::fcommitted];
  };
  const Decimal before = committed();
  {
    const FailingWrites failing({.file = "kxwtxn"});
    // The order's commit fails all its attempts and is asked about; the user gives up, and the passes after
    // it have nothing of it left to store.
    desk.prompts.answers.assign(1, Answer::No);
    EXPECT_EQ(runInventorySweep(desk.session, "ON_DEMAND_UPDATE_VALIDATE"), SweepOutcome::PartlyStored);
  }
  const std::vector<std::string> titles = desk.prompts.titles();
  EXPECT_EQ(std::count(titles.begin(), titles.end(), "Post Live Data"), 1) << testing::PrintToString(titles);
  const auto named = std::find_if(desk.prompts.logLines.begin(), desk.prompts.logLines.end(),
                                  [](const std::string& line) { return contains(line, "kxwtxn"); });
  EXPECT_NE(named, desk.prompts.logLines.end()) << "the failure is logged with its file";
  EXPECT_TRUE(desk.session.open(txn::table).rowsWith(txn::FWKORDERNO, number).toVector().empty());
  EXPECT_EQ(committed(), before);
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

TEST(InventorySweepRun, NoOneElseComesInWhileTheOrdersAreCostedAgain) {
  Workstation desk{sample::Kind::Plant};
  {
    Workstation entry = desk.another();
    OpenOrder& order = entry.newOrder(OrderKind::WorkOrder);
    entry.addLine(order, {.model = "3121", .width = 36, .height = 48, .quantity = 2});
    entry.save(order);
  }
  Workstation other = desk.another();
  std::vector<std::string> letIn;
  int costed = 0;
  desk.prompts.onNotice = [&](std::string_view text) {
    if (!text.starts_with("Updating committed & on hand values based on Order # ")) return;
    ++costed;
    for (const TableDefinition* table : {&kxwom::table, &kxwot::table, &txn::table, &kxitm::table}) {
      try {
        static_cast<void>(other.session.open(*table));
        letIn.emplace_back(table->name);
      } catch (const TableError&) {
      }
    }
  };
  EXPECT_EQ(runInventorySweep(desk.session, "KXWTXN_FULL_SWEEP"), SweepOutcome::Stored);
  EXPECT_GT(costed, 0);
  EXPECT_THAT(letIn, testing::IsEmpty());
  // Once the sweep is done, the tables are free again.
  EXPECT_NO_THROW(static_cast<void>(other.session.open(kxwom::table)));
}

/// At Corvane, which starts at order 1000: the orphans are looked for from the line serial of the first
/// transaction at or after that order on, whatever the order numbers of the later ones.
TEST(InventorySweepRun, OrphansAreLookedForFromTheStartOrdersLineSerial) {
  Workstation desk{sample::Kind::Plant};
  desk.session.database().gplantcode = "CRV";
  {
    Table records = desk.session.open(txn::table);
    for (Row record : records.rows()) record.remove();
    const auto add = [&](std::string_view order, std::string_view serial, Decimal total, Decimal used) {
      Row row = records.append();
      row.set(txn::fwkorderno, order);
      row.set(txn::fserialno, serial);
      row.set(txn::fserialno2, serial);
      row.set(txn::fpartno, "CAMLOCK-WH");
      row.set(txn::fusetot, total);
      row.set(txn::fused, used);
      row.set(txn::fpicktouse, 2);
    };
    add("1000", "300", 6, 6);  // the start: all used, no orphan to give back
    add("900", "400", 6, 2);   // an earlier order, but a later serial: an orphan
    add("1200", "200", 6, 0);  // a later order, but an earlier serial: not read
    Table parts = desk.session.open(kxitm::table);
    Row part = parts.find(kxitm::FPARTNO, "CAMLOCK-WH").value();
    parts.update(part, [](Row& row) { row.set(kxitm::fcommitted, 20); });
  }
  std::optional<InventorySweep> sweep = InventorySweep::open(desk.session);
  ASSERT_TRUE(sweep);
  EXPECT_TRUE(sweep->orphanPass());
  sweep.reset();
  std::vector<std::string> left;
  const Table records = desk.session.open(txn::table);
  for (const Row& row : records.rows()) left.push_back(trim(row[txn::fwkorderno]));
  EXPECT_THAT(left, testing::UnorderedElementsAre("1000", "1200"));
  // The 4 unused of order 900 go back at 2 a piece.
  EXPECT_EQ(desk.session.open(kxitm::table).find(kxitm::FPARTNO, "CAMLOCK-WH").value()[kxitm::fcommitted],
            18);
}

}  // namespace
}  // namespace rvde
