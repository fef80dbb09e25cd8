/*
 * Checks that taking an order off its route keeps the ship lists and the order's units in step.
 * findanddeleteorderinroute removes the order's rows from the list files in the ship folder and
 * blanks the list name on units that may still be moved. The units live in a table in memory,
 * while the lists are reopened from disk to see what was really written.
 */
#include "plant/route_removal.h"

#include <gtest/gtest.h>

#include "plant/ship_files.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "schema/production.h"
#include "schema/ship_lists.h"
#include "session/installation.h"
#include "support/failing_writes.h"
#include "support/workstation.h"

namespace rvde {
namespace {

TEST(RouteRemoval, TakesTheOrderAndItsScreensOffEveryListAndFreesOnlyUnshippedUnits) {
  Workstation desk(sample::Kind::Plant);
  const std::filesystem::path folder = makeFolder(desk.session.installation().gshipdir);
  for (const char* name : {"ABC0412S-001", "ABC0412M-001"}) {
    Table list = comshipfile(desk.session, folder / (std::string(name) + ".dbf"));
    // The order, its screens and a longer number that begins with the same digits; the last must
    // stay, so a comparison by beginning would be wrong.
    for (const char* owner : {"123456", "123456-DS", "1234567"}) list.append().set(shiplist::fdupwko, owner);
    ASSERT_TRUE(list.commit());
  }
  Table units = Table::inMemory(kxwowd::table);
  for (int unit = 0; unit < 3; ++unit) {
    Row row = units.append();
    row.set(kxwowd::fwkorderno, "123456");
    row.set(kxwowd::fshipfname, "ABC0412S-001");
  }
  // The rows in the vector still write to the table. Unit 0 stays free, unit 1 is invoiced and
  // unit 2 shipped, and either mark is enough to keep the list name.
  units.rows().toVector()[1].set(kxwowd::finvno, "INV7");
  units.rows().toVector()[2].set(kxwowd::fshipdate, Date(2026, 3, 9));

  // The blanks around the number must not keep it from matching.
  findanddeleteorderinroute(desk.session, " 123456 ", units);

  const auto owners = [&](const char* name) {
    std::vector<std::string> all;
    const Table list = Table::open(folder / (std::string(name) + ".dbf"));
    for (const Row& row : list.rows()) all.push_back(trim(row[shiplist::fdupwko]));
    return all;
  };
  EXPECT_EQ(owners("ABC0412S-001"), std::vector<std::string>{"1234567"});
  EXPECT_EQ(owners("ABC0412M-001").size(), 3U) << "a manifest is not searched";
  const std::vector<Row> after = units.rows().toVector();
  EXPECT_EQ(after[0][kxwowd::fshipfname], "");
  EXPECT_EQ(after[1][kxwowd::fshipfname], "ABC0412S-001") << "invoiced";
  EXPECT_EQ(after[2][kxwowd::fshipfname], "ABC0412S-001") << "shipped";
}

TEST(RouteRemoval, AListThatFailsPartWayStillFreesTheUnitsOfTheRowsItLost) {
  // Fail the list's writes one step later each time: whenever a row of the order has gone from it, the
  // order's free unit no longer names it.
  bool sawPartialRemoval = false;
  // Each round starts from a fresh workstation and a full list. 40 is just an upper bound, as the
  // loop ends once a run removes both rows.
  for (int after = 0; after < 40; ++after) {
    Workstation desk(sample::Kind::Plant);
    const std::filesystem::path folder = makeFolder(desk.session.installation().gshipdir);
    const std::filesystem::path file = folder / "ABC0412S-001.dbf";
    {
      Table list = comshipfile(desk.session, file);
      for (const char* owner : {"123456", "123456-DS"}) list.append().set(shiplist::fdupwko, owner);
      ASSERT_TRUE(list.commit());
    }
    Table units = Table::inMemory(kxwowd::table);
    Row unit = units.append();
    unit.set(kxwowd::fwkorderno, "123456");
    unit.set(kxwowd::fshipfname, "ABC0412S-001");
    {
      // The failing writes last for this block only, so the list is read back below under normal
      // conditions.
      const FailingWrites failing({.file = "ABC0412S-001", .after = after});
      findanddeleteorderinroute(desk.session, "123456", units);
    }
    const Table list = Table::open(file);
    const int left = list.rows().count();
    // Nothing was removed, so the unit must still name the list; freeing it here would leave it
    // listed but open to another route.
    if (left == 2) {
      EXPECT_EQ(unit[kxwowd::fshipfname], "ABC0412S-001") << "after " << after;
      continue;
    }
    EXPECT_EQ(unit[kxwowd::fshipfname], "") << "after " << after << ", with " << left << " rows left";
    if (left == 1) sawPartialRemoval = true;
    if (left == 0) break;
  }
  // Guards the test itself: without a run that lost just one row, the case it is meant for was not
  // tried.
  EXPECT_TRUE(sawPartialRemoval) << "no run lost one row and kept the other";
}

}  // namespace
}  // namespace rvde
