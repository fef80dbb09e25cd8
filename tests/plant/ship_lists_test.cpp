/*
 * Checks how an order finds its ship list for a route and day, and that neither a second
 * workstation nor a failed write leaves an order and a list disagreeing. The tests work on real
 * files in the ship folder of a sample plant installation. File names carry the state: S marks a
 * list that is still open, M a manifest, and the number follows. Choosing a list only yields a
 * path; comshipfile then makes the file or opens the one already there.
 */
#include "schema/ship_lists.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "plant/route_assignment.h"
#include "plant/ship_files.h"
#include "platform/os/files.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/installation.h"
#include "support/failing_writes.h"
#include "support/workstation.h"

namespace rvde {
namespace {

class ShipLists : public testing::Test {
 protected:
  std::filesystem::path folder() const { return desk.session.installation().gshipdir; }

  void make(std::initializer_list<const char*> names) {
    for (const char* name : names) comshipfile(desk.session, folder() / name);
  }

  // Creates no file, so calling it repeatedly in one test shows only the effect of the files made
  // in between.
  std::string chosen(std::string_view route = "SND") {
    const std::optional<std::filesystem::path> list = chooseShipList(desk.session, route, Date(2027, 3, 15));
    return list ? list->filename().string() : "none";
  }

  Workstation desk{sample::Kind::Plant};
};

TEST_F(ShipLists, AnOrderJoinsTheLastOpenListOrTheFirstNumberNoManifestHolds) {
  EXPECT_EQ(chosen(), "SND0315S-001.DBF");
  make({"SND0315M-001.DBF", "SND0315M-003.DBF"});
  // The first choice left no file behind, or S-001 would be joined here. Manifests hold 1 and 3,
  // so 2 is the lowest free number; once 2 is taken as well, it is 4.
  EXPECT_EQ(chosen(), "SND0315S-002.DBF");
  make({"SND0315M-002.DBF"});
  EXPECT_EQ(chosen(), "SND0315S-004.DBF");
  make({"snd0315s-001.dbf", "SND0315S-002.DBF", "SNDX0315S-009.DBF"});
  EXPECT_EQ(chosen(), "SND0315S-002.DBF");  // found in any letter case
}

TEST_F(ShipLists, AListAnotherWorkstationIsMakingIsOpenedNotMadeAgain) {
  const std::filesystem::path list = folder() / "SND0315S-001.DBF";
  const std::filesystem::path lock = folder() / "SND0315S-001.LCK";
  // The lock must exist before the thread starts, so that comshipfile meets a list in the making.
  ASSERT_TRUE(createNewFile(lock));
  // The other workstation makes the list, stores its order's row and lets go.
  std::thread other([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Table made = Table::create(list, shiplist::table.layout(), shiplist::table.tags);
    made.append().set(shiplist::fdupwko, "100");
    ASSERT_TRUE(made.commit());
    // Released only after the commit, so whoever waits for the lock finds the row already stored.
    eraseFile(lock);
  });
  const Table opened = comshipfile(desk.session, list);
  other.join();
  EXPECT_EQ(opened.rows().count(), 1);
  EXPECT_FALSE(fileExists(lock));
}

// Two workstations that route the first orders of a route and day at once choose the same new number. The
// one that makes the list second must join it, or the first one's order would name a list without its row.
TEST_F(ShipLists, AListChosenWhileAnotherWorkstationMadeItKeepsThatWorkstationsRow) {
  const std::optional<std::filesystem::path> list = chooseShipList(desk.session, "SND", Date(2027, 3, 15));
  ASSERT_TRUE(list);
  {
    Table made = Table::create(*list, shiplist::table.layout(), shiplist::table.tags);
    made.append().set(shiplist::fdupwko, "100");
    ASSERT_TRUE(made.commit());
  }
  // Opens the existing file instead of creating it afresh, which would wipe out row "100".
  Table joined = comshipfile(desk.session, *list);
  joined.append().set(shiplist::fdupwko, "200");
  ASSERT_TRUE(joined.commit());
  const Table stored = Table::open(*list);
  EXPECT_TRUE(stored.find(shiplist::FDUPWKO, "100"));
  EXPECT_TRUE(stored.find(shiplist::FDUPWKO, "200"));
}

TEST_F(ShipLists, RouteCodesAndNamesAreNoPathsNorPatterns) {
  make({"SND0315S-001.DBF"});
  // Were the question mark a wildcard, the SND list made above would be found for this route.
  EXPECT_EQ(chosen("S?D"), "S?D0315S-001.DBF");
  EXPECT_EQ(chosen("S*"), "S*0315S-001.DBF");
  EXPECT_EQ(chosen("../"), "none");
  EXPECT_EQ(chosen("a\\b"), "none");
  EXPECT_FALSE(shipFileNamed(desk.session, "..\\SND0315S-001"));
  EXPECT_TRUE(openShipListsOf(desk.session, "S?D", Date(2027, 3, 15)).empty());
}

TEST_F(ShipLists, EveryNumberTakenByManifestsRoutesNothingAndSaysSoInTheLog) {
  // List numbers have three digits, so 999 manifests use them up. Empty files suffice, because the
  // names alone decide.
  for (int number = 1; number <= 999; ++number) {
    writeFile(folder() / shipListName("SND", Date(2027, 3, 15), 'M', number).append(".DBF"), "");
  }
  EXPECT_EQ(chosen(), "none");

  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  desk.addLine(order).set(fmfgplant, desk.session.database().gplantcode);
  order.header().set(fdistrib, "SND");
  comassigntoroute(order, Date(2027, 3, 15));
  EXPECT_EQ(order.header()[fclaimno], "");
  EXPECT_THAT(desk.prompts.logLines, testing::Contains(testing::HasSubstr("no free list number")));
}

TEST_F(ShipLists, AListRowThatCannotBeStoredLeavesTheOrderUnrouted) {
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row line = desk.addLine(order);
  order.header().set(fdistrib, "SND");
  desk.save(order);
  make({"SND0315S-001.DBF"});
  // Queued beforehand, so that a question raised by the failing write is answered with No.
  desk.prompts.answers = {Answer::No};
  {
    const FailingWrites failing({.file = "SND0315S-001"});
    comassigntoroute(order, Date(2027, 3, 12));
  }
  // List name and ship date must both stay blank, or the order would claim a place on a list that
  // has no row for it.
  EXPECT_EQ(order.header()[fclaimno], "");
  EXPECT_TRUE(order.header()[feshpdate].isBlank());
  EXPECT_EQ(Table::open(folder() / "SND0315S-001").rows().count(), 0);
}

}  // namespace
}  // namespace rvde
