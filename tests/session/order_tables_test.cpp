/*
 * Exercises the tables of an order against sample installations: how rows are found by order and
 * serial number, what a revert undoes, what a new order starts with, what the transaction log
 * writes and when checklockdownstatus refuses a line. A Workstation supplies the session, prompts,
 * clock and files, and its newOrder takes the order number from the counter in kes. Edits stay
 * with the workstation that made them until they are saved, so the first test reads the stored
 * rows through a second one made by another().
 */
#include "session/order_tables.h"

#include <gmock/gmock.h>

#include "schema/kes.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "session/counters.h"
#include "session/last_chosen.h"
#include "session/lock_down.h"
#include "session/one_time_alerts.h"
#include "session/order_state.h"
#include "session/transaction_log.h"
#include "session/work_in_hand.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using testing::ElementsAre;

// Keeps the order of the rows, because ElementsAre compares position as well as content.
std::vector<std::string> modelsOf(const Rows& rows) {
  std::vector<std::string> models;
  for (const Row& row : rows) models.push_back(row[fmodelno]);
  return models;
}

// fquoteno holds the next number to be given out, so the newOrder that follows gets this one:
// after 12 is set, the order is numbered 12.
void setQuoteCounter(const Workstation& desk, int next) {
  kesRow(openKes(desk.session)).set(kes::fquoteno, next);
}

TEST(OrderTables, FindsAnOrdersRowsAndNoneOfALongerNumber) {
  Workstation desk;
  setQuoteCounter(desk, 12);
  OpenOrder& order = desk.newOrder();
  // The neighbouring order becomes 120, whose number begins with 12. A search that compared only
  // the digits given would bring its 3010 line in with those of order 12.
  setQuoteCounter(desk, 120);
  desk.addLine(desk.newOrder(), {"3010"});
  Row mull = desk.addLine(order, {"NMULL"});
  desk.addUnit(order, mull, {"3221"});
  const Row unit = desk.addUnit(order, mull, {"3010"});
  // Item number 0 puts this later line ahead of the mull, so the expected list shows that linesOf
  // goes by item number and not by the order of adding.
  desk.addLine(order, {"3121"}).set(fitemno, 0);
  const Row part = desk.addAccessory(order, "LABOR", 50);
  desk.save(order);

  Workstation other = desk.another();
  const OrderTables& quotes = other.tables();
  const Row header = quotes.header("12").value();
  EXPECT_THAT(modelsOf(quotes.linesOf(header)), ElementsAre("3121", "NMULL"));
  // The order number filled to ten places, then the item number right-aligned in four.
  EXPECT_EQ(quotes.lines()
                .find(kxwot::FWKOSERNO, std::string("12") + std::string(8, ' ') + "   1")
                .value()[fmodelno],
            "NMULL");
  // The mull comes from the first workstation's tables while the search runs in the second's, so
  // units are found by the key values in the row and not by where it lies.
  EXPECT_THAT(modelsOf(quotes.unitsOf(mull.copy())), ElementsAre("3221", "3010"));
  EXPECT_EQ(quotes.lineOf(unit).value()[fserialno], mull[fserialno]);
  EXPECT_EQ(quotes.headerOf(part), header);
  EXPECT_EQ(quotes.accessoriesOf(header).first(), quotes.accessory(part[fserialno]));
  // Both 12 and 120 begin with 1, but a header is found only by its full number. Quotes and work
  // orders are also looked up apart, so 12 is missing among the latter.
  EXPECT_FALSE(quotes.header("1"));
  EXPECT_FALSE(other.tables(OrderKind::WorkOrder).header("12"));
}

// Held orders keep the serials they were sent with, so an order sent twice holds each serial twice.
TEST(OrderTables, ALineAndItsUnitsAreFoundWithinTheirOwnOrder) {
  Workstation desk;
  const OrderTables scratch = OrderTables::scratch(desk.session);
  const auto add = [](Table& table, std::string_view order, std::string_view serial) {
    Row row = table.append();
    row.set(fwkorderno, order);
    row.set(fserialno, serial);
    return row;
  };
  // Orders 7 and 8 both get a line with serial 10 and a unit with serial 11 that points to its
  // line through fserialno2. Only the unit's model tells them apart: 3221 belongs to order 7 and
  // 3010 to order 8.
  const Row first = add(scratch.lines(), "7", "10");
  const Row again = add(scratch.lines(), "8", "10");
  for (const auto& [order, model] : {std::pair{"7", "3221"}, {"8", "3010"}}) {
    Row unit = add(scratch.units(), order, "11");
    unit.set(fserialno2, "10");
    unit.set(fmodelno, model);
  }
  add(scratch.accessories(), "8", "12");

  EXPECT_THAT(modelsOf(scratch.unitsOf(first)), ElementsAre("3221"));
  EXPECT_THAT(modelsOf(scratch.unitsOf(again)), ElementsAre("3010"));
  const Row secondsUnit = scratch.unitsOf(again).first().value();
  EXPECT_EQ(scratch.lineOf(secondsUnit).value(), again);
  EXPECT_EQ(scratch.line("8", "10").value(), again);
  EXPECT_FALSE(scratch.line("9", "10"));
  EXPECT_FALSE(scratch.accessory("7", "12"));
  EXPECT_TRUE(scratch.accessory("8", "12"));
}

TEST(OrderTables, RowsWithoutAKeyBelongToNothing) {
  Workstation desk;
  const OrderTables scratch = OrderTables::scratch(desk.session);
  // Header, line and unit are left with blank keys. If blank matched blank, the line would belong
  // to this header and the unit to this line.
  const Row header = scratch.headers().append();
  const Row line = scratch.lines().append();
  scratch.units().append();
  EXPECT_FALSE(scratch.header(""));
  EXPECT_TRUE(scratch.linesOf(header).empty());
  EXPECT_TRUE(scratch.unitsOf(line).empty());
  // Scratch tables do not draw on the counter in kes: the first serial here is 1, filled to ten
  // places, and kes stays at 10000.
  EXPECT_EQ(scratch.comnewserialno(), "1         ");
  EXPECT_EQ(kesRow(openKes(desk.session))[kes::fserialno], 10000);
}

TEST(OrderTables, ARevertReachesTheCompanions) {
  Workstation desk;
  OpenOrder& order = desk.newOrder();
  Row dealer = order.tables().companion(kxdlr::table).find(kxdlr::FDEALERNO, "DEMO").value();
  // One companion table gets a changed field and the screens a new row, so the revert has to undo
  // both kinds of edit, outside the header and lines too.
  dealer.set(kxdlr::fmsg1, "CALL FIRST");
  order.tables().screens().append();
  order.tables().revert();
  for (const Table* table : order.tables().openTables()) EXPECT_FALSE(table->hasPendingChanges());
}

TEST(OrderTables, HeldOrdersLieBesideTheInstallation) {
  Workstation plant(sample::Kind::Plant);
  const OrderTables held = OrderTables::held(plant.session);
  EXPECT_EQ(held.headers().file().parent_path(), plant.files().root() / "EDT" / "HOLD");
  EXPECT_EQ(held.screens().file().parent_path(), plant.files().root() / "EDT" / "HOLD");
  // Only the order's own tables move to the hold folder; materials are still read from the data
  // directory.
  EXPECT_EQ(held.materials().file().parent_path(), plant.files().dataDirectory());
  EXPECT_TRUE(OpenOrder(held, held.headers().append()).state().gnotaudited);
}

TEST(OpenOrder, NothingOfOneOrderReachesTheNext) {
  Workstation desk;
  OpenOrder& first = desk.newOrder();
  first.lastChosen().set("Fcolor", "BC");
  first.lastChosen().set("fcoastal", false);
  first.alerts().gbaybownopricing = false;
  // Names are matched without regard to case: stored as Fcolor, read as FCOLOR.
  EXPECT_EQ(first.lastChosen().text("FCOLOR"), "BC");

  OpenOrder& next = desk.newOrder();
  EXPECT_EQ(next.lastChosen().text("fcolor"), "");
  // A choice not yet made is null, which differs from the false stored for the first order. Other
  // values start switched on, such as fpreserve.
  EXPECT_TRUE(next.lastChosen()["fcoastal"].isNull());
  EXPECT_TRUE(next.lastChosen().isOn("fpreserve"));
  EXPECT_TRUE(next.alerts().gbaybownopricing);
}

TEST(TransactionLog, NamesTheOrderTheLineOrTheUnit) {
  Workstation desk;
  OpenOrder& order = desk.newOrder();
  Row line = desk.addLine(order, {"NMULL"});
  const Row unit = desk.addUnit(order, line, {"3010"});
  const Row stranger = desk.addLine(desk.newOrder());

  postwomtranlog(order, " Opened ");
  postwomtranlog(order, line, "Colour");
  postwomtranlog(order, {line, unit}, "Grid");
  // A line of another order is not named by its item number, so the entry shows the order number
  // alone, and it is written even though its text is empty.
  postwomtranlog(order, stranger, "");
  postwomtranlog(order.header(), {DateTime(Date(2026, 1, 2), 13, 4, 5), "A VERY LONG NAME", "", "Sent"});
  // An entry is the time, the user name filled to twelve places, the order number with .item and
  // (unit) where given, two blanks, the trimmed text and a carriage return. A longer name is not
  // cut, as the last entry shows.
  EXPECT_EQ(order.header()[ftranlog],
            "03/10/2026 09:30:00 AM    ADMIN       1000  Opened\r"
            "03/10/2026 09:30:00 AM    ADMIN       1000.1  Colour\r"
            "03/10/2026 09:30:00 AM    ADMIN       1000.1(1)  Grid\r"
            "03/10/2026 09:30:00 AM    ADMIN       1000  \r"
            "01/02/2026 01:04:05 PM    A VERY LONG NAME  Sent\r");
}

TEST(LockDown, RefusesOnlyABatchedLineOfAPlantsWorkOrder) {
  struct Case {
    const char* what;
    void (*arrange)(OpenOrder&, Row&);
    bool refused;
  };
  // Every case starts from a refused line: batched today, quantity 2, with 1 available. Setting
  // favailbat to 2 frees it. With 3 units to a line the count is 3 x 2 = 6, so favailbat2 of 6
  // frees it and 5 does not. The bypass stays last because it is set on the session, which all
  // cases share, and the loop does not reset it.
  const Case cases[] = {
      {"batched", [](OpenOrder&, Row&) {}, true},
      {"being edited", [](OpenOrder& order, Row&) { order.state().geditmode = true; }, false},
      {"allowed", [](OpenOrder& order, Row&) { order.header().set(fallow, true); }, false},
      {"no batch date", [](OpenOrder&, Row& line) { line.set(fbdate, Date()); }, false},
      {"all available", [](OpenOrder&, Row& line) { line.set(favailbat, 2); }, false},
      {"an added mull", [](OpenOrder&, Row& line) { line.set(fmodelno, "ADDMULL"); }, false},
      {"an added mull in small letters", [](OpenOrder&, Row& line) { line.set(fmodelno, "mull"); }, false},
      {"all units available", [](OpenOrder&, Row& line) { line.set(fnumunits, 3), line.set(favailbat2, 6); },
       false},
      {"a unit batched", [](OpenOrder&, Row& line) { line.set(fnumunits, 3), line.set(favailbat2, 5); },
       true},
      {"bypassed", [](OpenOrder& order, Row&) { order.session().work().gbypassbatchwarning = true; }, false},
  };
  Workstation plant(sample::Kind::Plant);
  for (const Case& c : cases) {
    plant.prompts.messages.clear();
    OpenOrder& order = plant.newOrder(OrderKind::WorkOrder);
    Row line = plant.addLine(order, {.quantity = 2});
    line.set(fbdate, plant.clock.today());
    line.set(favailbat, 1);
    // The same batched line passes when it is checked against a quote.
    EXPECT_FALSE(checklockdownstatus(plant.newOrder(OrderKind::Quote), line)) << c.what;
    c.arrange(order, line);
    EXPECT_EQ(checklockdownstatus(order, line), c.refused) << c.what;
    // Counts the messages of both calls above, so the check against the quote must be silent too.
    EXPECT_EQ(plant.prompts.messages.size(), c.refused ? 1 : 0) << c.what;
  }
}

}  // namespace
}  // namespace rvde
