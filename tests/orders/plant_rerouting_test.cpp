/*
 * Saves, moves, reverts and removes a routed work order, and checks that the ship lists on disk
 * agree with the names kept in the order, its units, screens and accessories. A save picks the
 * route's delivery day, finds or makes the list for it and writes the list's name into the rows.
 * Taking an order off its list keeps the changed list in hand with the order, unstored, until a
 * save stores it or a revert drops it. The list files are read back by a separate Python program,
 * so their format is tested along with their content.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "orders/order_commit.h"
#include "plant/rerouting.h"
#include "plant/route_assignment.h"
#include "plant/route_removal.h"
#include "plant/ship_files.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/programs.h"
#include "schema/all_tables.h"
#include "schema/header_lookups.h"
#include "schema/kxwds.h"
#include "schema/order_fields.h"
#include "schema/production.h"
#include "schema/ship_lists.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/login.h"
#include "support/failing_writes.h"
#include "support/project_folders.h"
#include "support/shop_floor.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using ::testing::ElementsAre;

/// The table as the shipping programs read it: field names, then one line a row.
std::vector<std::string> readBack(const std::filesystem::path& file) {
  // The reader writes its text into a scratch folder, apart from the ship folder, whose contents
  // some tests inspect.
  const ScratchFolder folder;
  const std::filesystem::path out = folder / "rows.txt";
  const StartResult read = SystemPrograms().run(
      {"/usr/bin/python3",
       {(sourceFolder() / "tests/support/readers/read_table.py").string(), file.string(), out.string()}});
  // A reader that does not run yields its problem as the sole line, so the checks on size or
  // content fail with the reason in view. In a good result the field names come first: a size of 2
  // means one row.
  if (!read) return {read.problem};
  return words(readFile(out), "\n");
}

/// Columns of a row that `readBack` gave.
std::vector<std::string> cells(const std::string& line) {
  // Empty cells must keep their place, because the tests pick columns by their position in the
  // header line; column 13, for instance, is FDISTSEQ.
  return split(line, '|');
}

/// A SUPER's work order on route SND (Mondays and Thursdays), due Friday 12 March 2027, with a window of
/// two batched units and an accessory, all made here.
class PlantRerouting : public testing::Test {
 protected:
  // The order is saved before its units are batched. Line and accessory carry this plant's code,
  // without which a save routes nothing. The job name holds one byte above ASCII, so that the
  // reader's conversion to UTF-8 shows.
  PlantRerouting() {
    Row& header = order.header();
    header.set(fdistrib, "SND");
    header.set(feshpdate, Date(2027, 3, 12));
    header.set(fcompldate, Date(2027, 1, 5));
    header.set(fdistseq, "12/3");
    header.set(fjobname, "O'HARA CAF\xC9");
    line.set(fqty, 2);
    line.set(fmfgplant, plant());
    accessory.set(fmfgplant, plant());
    desk.save(order);
    bins = floor.batch(line[fserialno], {Date(2027, 3, 2), 7, 4});
  }

  std::string plant() const { return desk.session.database().gplantcode; }
  std::filesystem::path shipFolder() const { return desk.session.installation().gshipdir; }
  // Ship lists are tables in the installation's ship folder, named by route, month and day, a kind
  // letter and a number, as in SND0315S-001.
  std::filesystem::path list(std::string_view name) const {
    return shipFolder() / (std::string(name) + ".DBF");
  }

  // Goes by the bin that batching gave the unit; `at` throws for an index past the batched units.
  Row storedUnit(int index) { return floor.unit(bins.at(index)); }

  // The order of declaration matters: the order, its rows and the shop floor are all built from
  // the desk, while the bins are filled in the constructor's body.
  Workstation desk{sample::Kind::Plant};
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row line = desk.addLine(order);
  Row accessory = desk.addAccessory(order, "LABOR", 10);
  ShopFloor floor{desk.session};
  std::vector<Bin> bins;
};

// Friday 12 March is no delivery day of SND, so the order moves on to Monday the 15th. The
// reference SND0315001 is the list name SND0315S-001 without its "S-".
TEST_F(PlantRerouting, ASaveFilesTheOrderOnItsRoutesNextDeliveryDay) {
  ASSERT_TRUE(postupdates(order));

  EXPECT_EQ(order.header()[fclaimno], "SND0315001");
  EXPECT_EQ(order.header()[feshpdate], Date(2027, 3, 15));
  const std::vector<std::string> rows = readBack(list("SND0315S-001"));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(
      rows[0],
      "FWKORDERNO|FDUPWKO|FDEALERS|FREQTHRU|FDEALERNO|FPSEUDODLR|FKEEP|FHOLD|FJOBNAME|FCOMPLDATE|FPARTIAL|"
      "FPLIST|FPRODRMKS|FDISTSEQ|FNEWSEQ|FWOORDER|F1WOORDER|FCOMBINE|FHOTLIST|FLOCKSTAT");
  const std::vector<std::string> row = cells(rows[1]);
  EXPECT_EQ(row[0], order.number());
  EXPECT_EQ(row[1], order.number());
  EXPECT_EQ(row[4], "DEMO");
  EXPECT_EQ(row[6], "True");
  // The single byte C9 of the job name comes back as C3 89, the same letter in UTF-8.
  EXPECT_EQ(row[8], "O'HARA CAF\xC3\x89");
  EXPECT_EQ(row[9], "JAN05");
  // The 12 of "12/3" is padded to four digits, while the part after the slash becomes 0001 in
  // place of 3.
  EXPECT_EQ(row[13], "0012/0001");
  EXPECT_EQ(row[15], "0001");
  // The list's name has to reach both units, the accessory and the backlog row, since later
  // removals look for it there.
  for (int unit : {0, 1}) {
    EXPECT_EQ(storedUnit(unit)[kxwowd::fshipfname], "SND0315S-001");
    EXPECT_TRUE(storedUnit(unit)[kxwowd::fshiplist]);
  }
  EXPECT_EQ(accessory[fshipfname], "SND0315S-001");
  EXPECT_EQ(floor.backlog().find(kxbacklog::BATCHNOBIN, bins[0].key()).value()[kxbacklog::fshipfname],
            "SND0315S-001");
}

// The list's name holds the route code as its three characters, blanks and all, and the order's reference
// is that name without the kind and the dash, so that it names the list again.
TEST_F(PlantRerouting, AShortRouteCodeKeepsItsBlankInTheListNameAndTheReference) {
  Table routes = desk.session.open(rvroutes::table);
  Row route = routes.append();
  // A code of two letters makes a blank fill the third place. The delivery days 2 and 5 lead from
  // Friday the 12th to Monday the 15th, so day 2 is Monday.
  route.set(rvroutes::fdistrib, "AB");
  route.set(rvroutes::ffreq, "2");
  route.set(rvroutes::fdelday, "/2/5");
  ASSERT_TRUE(routes.commit());
  order.header().set(fdistrib, "AB");
  ASSERT_TRUE(postupdates(order));

  EXPECT_EQ(order.header()[fclaimno], "AB 0315001");
  EXPECT_EQ(order.header()[feshpdate], Date(2027, 3, 15));
  ASSERT_TRUE(fileExists(list("AB 0315S-001")));
  EXPECT_EQ(readBack(list("AB 0315S-001")).size(), 2u);
  EXPECT_EQ(storedUnit(0)[kxwowd::fshipfname], "AB 0315S-001");
  EXPECT_EQ(accessory[fshipfname], "AB 0315S-001");

  // Another save needs the reference to lead back to the same list. If the blank were lost on the
  // way, the list would not be found and the order could be filed a second time.
  order.header().set(fjobname, "SECOND SAVE");
  ASSERT_TRUE(postupdates(order));
  EXPECT_EQ(order.header()[fclaimno], "AB 0315001");
  EXPECT_EQ(readBack(list("AB 0315S-001")).size(), 2u) << "the order is found on its list again";
}

// Thursday the 11th is a delivery day, so the date stays. Number 001 of that day is taken by a
// list of kind M, so the new list gets 002. The order was the sole row of its old list, whose
// table, memo and index files are deleted together.
TEST_F(PlantRerouting, AMovedShipDateMovesTheOrderAndTheEmptiedListGoes) {
  ASSERT_TRUE(postupdates(order));
  comshipfile(desk.session, list("SND0311M-001"));  // shipping closed the first list of that day
  // A shipped unit must go on naming the list it left on, so the move passes it over.
  floor.ship(bins[1], DateTime(Date(2027, 3, 10), 15));
  order.header().set(feshpdate, Date(2027, 3, 11));
  ASSERT_TRUE(postupdates(order));

  EXPECT_EQ(order.header()[fclaimno], "SND0311002");
  EXPECT_EQ(order.header()[feshpdate], Date(2027, 3, 11));
  EXPECT_EQ(readBack(list("SND0311S-002")).size(), 2u);
  for (const char* extension : {".dbf", ".fpt", ".cdx"}) {
    EXPECT_FALSE(fileExists(shipFolder() / ("SND0315S-001" + std::string(extension)))) << extension;
  }
  EXPECT_EQ(storedUnit(0)[kxwowd::fshipfname], "SND0311S-002");
  EXPECT_EQ(storedUnit(1)[kxwowd::fshipfname], "SND0315S-001");  // it shipped on the first list
}

TEST_F(PlantRerouting, AnOrderAlreadyOnItsListIsOnlyMarkedAgain) {
  ASSERT_TRUE(postupdates(order));
  // In 2028 the 15th is a Wednesday, which SND does not serve, yet the date stays: an order found
  // on its list is not put on a delivery day again.
  order.header().set(feshpdate, Date(2028, 3, 15));  // a year on: the key holds no year
  ASSERT_TRUE(postupdates(order));
  EXPECT_EQ(order.header()[feshpdate], Date(2028, 3, 15));
  EXPECT_EQ(readBack(list("SND0315S-001")).size(), 2u);
}

// Two conditions are tried apart: first the user's authority, with goods made here, then a SUPER's
// save with line and accessory made at another plant. In neither case is so much as an empty list
// file left behind.
TEST_F(PlantRerouting, NothingIsRoutedForStaffNorWhenNothingIsMadeHere) {
  desk.logIn("PLANT", "STAFF");
  ASSERT_TRUE(postupdates(order));
  EXPECT_EQ(order.header()[fclaimno], "");

  desk.logIn("PLANT", "SUPER");
  line.set(fmfgplant, "XXX");
  accessory.set(fmfgplant, "XXX");
  ASSERT_TRUE(postupdates(order));
  EXPECT_EQ(order.header()[fclaimno], "");
  EXPECT_TRUE(filesIn(shipFolder()).empty());
}

// The removal waits in the open table until the order is saved, so reverting in between leaves the
// stored list as it was.
TEST_F(PlantRerouting, ARevertedMoveLeavesTheOrderOnItsList) {
  ASSERT_TRUE(postupdates(order));
  order.header().set(feshpdate, Date(2027, 3, 18));
  EXPECT_TRUE(compurgeshipdata(order));
  revertupdates(order);
  EXPECT_EQ(readBack(list("SND0315S-001")).size(), 2u);
}

// Whoever reverts, the removal from the ship list goes with the rest of the edit: kept in hand, it would be
// stored by the next save of the order, which takes the order off no route of its own, and the order would
// be missing from the list it still names. PLANT may take an order off its route; the others only hold the
// list where a lowered authority reverts what a SUPER began.
TEST_F(PlantRerouting, AfterAnyUsersRevertALaterSaveLeavesTheOrderOnTheListItNames) {
  ASSERT_TRUE(postupdates(order));
  for (const char* authority : {"PLANT", "DEALER", "ADMIN", "VIEW"}) {
    desk.logIn("PLANT", "SUPER");
    // Thursday the 18th calls for another list than the stored one, so the removal has something
    // to take off.
    order.header().set(feshpdate, Date(2027, 3, 18));
    if (authority == std::string_view("PLANT")) desk.logIn("PLANT", "PLANT");
    ASSERT_TRUE(compurgeshipdata(order)) << authority;
    // The authority is lowered in place, after the removal has begun, so the revert meets a list
    // in hand that the lowered user did not open.
    desk.session.login().gauthority = authority;
    revertupdates(order);
    EXPECT_FALSE(order.group<ShipFileInHand>().table) << authority;

    // A new job name on each pass gives the later save a change to store; a removal still in hand
    // would go to disk with it.
    order.header().set(fjobname, std::string("LATER EDIT BY ") + authority);
    ASSERT_TRUE(postupdates(order)) << authority;
    EXPECT_EQ(order.header()[fclaimno], "SND0315001") << authority;
    EXPECT_EQ(readBack(list("SND0315S-001")).size(), 2u) << authority;
  }
}

TEST_F(PlantRerouting, TakingTheOrderOffClearsFreeUnitsAndEveryAccessory) {
  ASSERT_TRUE(postupdates(order));
  // An invoiced unit is no longer free, so it should keep the name of its list. The accessory's
  // ship date, by contrast, does not protect it.
  floor.invoice(bins[1], "INV77");
  accessory.set(fshipdate, Date(2027, 3, 14));

  desk.logIn("PLANT", "STAFF");
  // STAFF gets success without any change: no list is taken in hand and the accessory keeps its
  // name. The result alone therefore does not tell that the order was taken off.
  EXPECT_TRUE(compurgeshipdata(order));
  EXPECT_FALSE(order.group<ShipFileInHand>().table);
  EXPECT_EQ(accessory[fshipfname], "SND0315S-001");

  desk.logIn("PLANT", "SUPER");
  EXPECT_TRUE(compurgeshipdata(order));
  // The list in hand is empty because its one row was this order's; the table itself must stay
  // there for the save to finish the removal.
  ASSERT_TRUE(order.group<ShipFileInHand>().table);
  EXPECT_TRUE(order.group<ShipFileInHand>().table->rows().empty());
  // Units are looked at through the order's own tables, where the cleared names are pending.
  Table& units = order.tables().companion(kxwowd::table);
  EXPECT_EQ(units.find(kxwowd::BATCHNOBIN, bins[0].key()).value()[kxwowd::fshipfname], "");
  EXPECT_EQ(units.find(kxwowd::BATCHNOBIN, bins[1].key()).value()[kxwowd::fshipfname], "SND0315S-001");
  EXPECT_EQ(accessory[fshipfname], "");
  EXPECT_FALSE(accessory[fshiplist]);
}

// One list at a time is held in hand. Here the screens' list occupies that place when the order's
// own list is needed, so storing the first decides whether the second may be touched.
TEST_F(PlantRerouting, AScreensListThatCannotBeStoredStaysInHandAndTheOrderStaysOnItsList) {
  ASSERT_TRUE(postupdates(order));
  const std::string shipment = order.number() + "-DS";
  Table screensList = comshipfile(desk.session, list("SND0318S-001"));
  Row listed = screensList.append();
  // The screens are listed under the order's number with "-DS", apart from the order's own row.
  listed.set(shiplist::fwkorderno, shipment);
  listed.set(shiplist::fdupwko, shipment);
  ASSERT_TRUE(screensList.commit());
  Row screen = order.tables().screens().append();
  screen.set(kxwds::fwkorderno, order.number());
  screen.set(kxwds::fwkoitm, order.number() + ".1-DS");
  screen.set(kxwds::fshipfname, "SND0318S-001");
  // Takes the screens' shipment off its list, which leaves SND0318S-001 in hand with a change not
  // yet stored.
  ASSERT_TRUE(compurgeshipdata_kxwds(order, screen));

  // The order's own list is another one: the screens' list must go first, and cannot.
  order.header().set(feshpdate, Date(2027, 3, 18));
  desk.prompts.answers = {Answer::No};
  {
    // The writes fail until this block ends; the checks after it read the files undisturbed.
    const FailingWrites failing({.file = "SND0318S"});
    EXPECT_FALSE(compurgeshipdata(order));
  }
  ASSERT_FALSE(desk.prompts.messages.empty());
  EXPECT_EQ(desk.prompts.messages.back().title, "Post Live Data");
  const std::optional<Table>& inHand = order.group<ShipFileInHand>().table;
  ASSERT_TRUE(inHand);
  // The failed list must still be the one in hand, with its change pending. Replacing it with the
  // order's list would lose the screens' removal.
  EXPECT_EQ(upper(inHand->file().stem().string()), "SND0318S-001");
  EXPECT_TRUE(inHand->hasPendingChanges());
  EXPECT_EQ(readBack(list("SND0315S-001")).size(), 2u);
}

// The first unit is deleted without a scan, so routing brings it back and names its list. The
// second was deleted by scan and stays deleted, so looking for its bin finds nothing.
TEST_F(PlantRerouting, RoutingRecallsUnitsThatWereNotDeletedByScan) {
  floor.deleteUnit(bins[0], false);
  floor.deleteUnit(bins[1], true);
  ASSERT_TRUE(postupdates(order));
  // Opened anew from the data folder, to see the units as stored and not as the order's tables
  // hold them.
  Table units = Table::open(desk.session.gdatadir() / "kxwowd");
  EXPECT_EQ(units.find(kxwowd::BATCHNOBIN, bins[0].key()).value()[kxwowd::fshipfname], "SND0315S-001");
  EXPECT_FALSE(units.find(kxwowd::BATCHNOBIN, bins[1].key()));
}

TEST_F(PlantRerouting, RemovalFromAllRoutesTakesTheOrdersRowsAndItsScreensOnly) {
  const std::string number = order.number();
  Table first = comshipfile(desk.session, list("SND0315S-001"));
  Table second = comshipfile(desk.session, list("ABC0316S-002"));
  Table manifest = comshipfile(desk.session, list("SND0315M-001"));
  for (Table* table : {&first, &second, &manifest}) {
    // The third owner is a longer number that begins with this order's: for 200100 it would be
    // 2001001. A search by the beginning of the number alone would take that order off too.
    for (const std::string& owner : {number, number + "-DS", number + "1"}) {
      table->append().set(shiplist::fdupwko, owner);
    }
    ASSERT_TRUE(table->commit());
  }
  removeorderfromroute(desk.session, number);
  for (const char* name : {"SND0315S-001", "ABC0316S-002"}) {
    // Two lines are left, the field names and the longer number's row. That row starts with an
    // empty cell because FWKORDERNO was not filled in.
    EXPECT_THAT(readBack(list(name)), ElementsAre(testing::_, testing::StartsWith("|" + number + "1")));
  }
  // The list of kind M is passed over and keeps its three rows below the field names.
  EXPECT_EQ(readBack(list("SND0315M-001")).size(), 4u);
  EXPECT_EQ(storedUnit(0)[kxwowd::fshipfname], "");
  EXPECT_THAT(desk.prompts.notices,
              testing::Contains("Looking for Order " + number + " in Route ABC0316S-002"));
}

// The screen shares the door's serial number, batch and bin, and with handling "B" it gets the
// same list as the door.
TEST_F(PlantRerouting, APatioDoorsScreensTravelWithItUnlessTheyFollowLater) {
  Row door = desk.addLine(order, {"3821", 72, 80});
  door.set(fmfgplant, plant());
  desk.save(order);
  const std::vector<Bin> doorBins = floor.batch(door[fserialno], {Date(2027, 3, 2), 8, 1});
  Row screen = order.tables().screens().append();
  screen.set(kxwds::fwkorderno, order.number());
  screen.set(kxwds::fserialno, door[fserialno]);
  screen.set(kxwds::fserialno2, door[fserialno]);
  screen.set(kxwds::fmodelno, "3821");
  screen.set(kxwds::fspecscrn, "B");
  order.header().set(fspecscrn, "B");
  screen.set(kxwds::fbatchdate, doorBins[0].day);
  screen.set(kxwds::fbatchno, doorBins[0].batch);
  screen.set(kxwds::fbinno, doorBins[0].bin);
  ASSERT_TRUE(postupdates(order));
  EXPECT_EQ(screen[kxwds::fshipfname], "SND0315S-001");
  EXPECT_TRUE(screen[kxwds::fshiplist]);

  // The removal goes by the handling in the order's header: the screen's own field stays "B"
  // throughout, yet under "D" the screen keeps its list, and after the change back to "B" it is
  // cleared.
  order.header().set(fspecscrn, "D");
  EXPECT_TRUE(compurgeshipdata(order));
  EXPECT_EQ(screen[kxwds::fshipfname], "SND0315S-001");
  order.header().set(fspecscrn, "B");
  EXPECT_TRUE(compurgeshipdata(order));
  EXPECT_EQ(screen[kxwds::fshipfname], "");
}

TEST_F(PlantRerouting, AskedToItPutsTheUnitsAndAccessoriesOnTheHotList) {
  Table hotList = createTable(desk.session.gdatadir(), rvhotlist::table);
  // The accessory already has a row, marked completed. Posting must use it again and reopen it, so
  // the count ends at 3: two units and this one.
  Row known = hotList.append();
  known.set(rvhotlist::fserialno, accessory[fserialno]);
  known.set(rvhotlist::fcompleted, true);
  // The caller owns the queue and lends it by pointer, so it has to outlive the call.
  ShipQueue queue;
  comassigntoroute(order, Date(2027, 3, 12), {.postToHotList = true, .queue = &queue});

  const Rows items = hotList.rows();
  ASSERT_EQ(items.count(), 3);
  for (const Row& item : items) {
    EXPECT_EQ(item[rvhotlist::fshipfname], "SND0315S-001");
    EXPECT_FALSE(item[rvhotlist::fcompleted]);
  }
  const Row unit = hotList.find(rvhotlist::BATCHNOBIN, bins[1].key()).value();
  EXPECT_EQ(unit[rvhotlist::fserialno], line[fserialno]);
  // The line's quantity is 2, but units are posted one by one, so a row stands for a single unit.
  EXPECT_EQ(unit[rvhotlist::fqty], 1);
  EXPECT_EQ(unit[rvhotlist::fcompldate], Date(2027, 1, 5));
  // The queue receives the same three items, the units first. An accessory has no bin and is
  // queued with 0.
  ASSERT_EQ(queue.size(), 3u);
  EXPECT_EQ(queue[0].action, "COMASSIGNTOROUTE");
  EXPECT_EQ(queue[2].serial, accessory[fserialno]);
  EXPECT_EQ(queue[2].bin, 0);
}

// Three rows are due for the hot list, two units and the accessory, hence three refusals. Giving
// up on them must not undo the ship list or the names already given to the rows.
TEST_F(PlantRerouting, AHotListRowThatCannotBeStoredIsAskedAboutAndTheRoutingGoesOn) {
  const Table hotList = createTable(desk.session.gdatadir(), rvhotlist::table);
  desk.prompts.answers = {Answer::No, Answer::No, Answer::No};
  {
    const FailingWrites failing({.file = "rvhotlist"});
    comassigntoroute(order, Date(2027, 3, 12), {.postToHotList = true});
  }
  ASSERT_FALSE(desk.prompts.messages.empty());
  EXPECT_EQ(desk.prompts.messages.back().title, "Post Live Data");
  EXPECT_EQ(order.header()[fclaimno], "SND0315001");
  EXPECT_EQ(storedUnit(1)[kxwowd::fshipfname], "SND0315S-001");
  EXPECT_EQ(accessory[fshipfname], "SND0315S-001");
  EXPECT_TRUE(hotList.rows().empty());
}

// The forced number fills FWKORDERNO, while FDUPWKO keeps the real one, which is what removal from
// a route searches.
TEST_F(PlantRerouting, AForcedNumberShowsOnTheListAndFindsTheRowsToMarkByItself) {
  comassigntoroute(order, Date(2027, 3, 12), {.orderNumber = "X1"});
  const std::vector<std::string> rows = readBack(list("SND0315S-001"));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(cells(rows[1])[0], "X1");
  EXPECT_EQ(cells(rows[1])[1], order.number());
  EXPECT_EQ(order.header()[fclaimno], "SND0315001");
  // No unit, screen or accessory line carries that number.
  EXPECT_EQ(storedUnit(0)[kxwowd::fshipfname], "");
  EXPECT_EQ(accessory[fshipfname], "");
}

// Three conditions let a screen pass: a patio door model, handling other than "D" and no ship date
// yet. The three screens passed over fail one condition apiece.
TEST_F(PlantRerouting, PatioDoorScreensGoOnTheirRouteWithTheShipDateTheyHadBefore) {
  const auto addScreen = [&](std::string_view model, std::string_view handling, Date shipped) {
    Row screen = order.tables().screens().append();
    screen.set(kxwds::fwkorderno, order.number());
    screen.set(kxwds::fmodelno, model);
    screen.set(kxwds::fspecscrn, handling);
    screen.set(kxwds::fshipdate, shipped);
    return screen;
  };
  const Row door = addScreen("3821", "B", Date());
  const Row deferred = addScreen("3821", "D", Date());
  const Row shipped = addScreen("3821", "B", Date(2027, 3, 1));
  const Row window = addScreen("4620", "B", Date());
  comassigntoroute_kxwds(order, Date(2027, 3, 12));

  EXPECT_TRUE(door[kxwds::fshiplist]);
  EXPECT_EQ(door[kxwds::fshipfname], "SND0315S-001");
  EXPECT_EQ(door[kxwds::fcompldate], Date(2027, 1, 5));
  EXPECT_EQ(door[kxwds::fsceshp], Date(2027, 3, 12));  // not the route's Monday
  EXPECT_EQ(door[kxwds::fscdistrib], "SND");
  for (const Row& passed : {deferred, shipped, window}) EXPECT_EQ(passed[kxwds::fshipfname], "");
  // The header moves to the delivery day, but its reference stays empty: that names the list of
  // the order itself, and here just its screens were routed.
  EXPECT_EQ(order.header()[feshpdate], Date(2027, 3, 15));
  EXPECT_EQ(order.header()[fclaimno], "");
  const std::vector<std::string> rows = readBack(list("SND0315S-001"));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(cells(rows[1])[1], order.number());
}

}  // namespace
}  // namespace rvde
