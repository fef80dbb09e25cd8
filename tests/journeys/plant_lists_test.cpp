/*
 * Opens the lists of waiting work orders and follows an order from its row into the header form
 * and back. In place of the form runs a callback that notes the order in opened and can change it
 * as a user would; once it returns, an order that no longer waits is gone from the list. Orders
 * are saved before a list is started, since it is filled from the tables.
 */
#include "orders/ui/plant_lists.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "orders/new_order.h"
#include "orders/order_opening.h"
#include "orders/scheduling.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/order_state.h"
#include "session/work_in_hand.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;
using ::testing::ElementsAre;

/// A plant's work orders that wait for it.
class PlantLists : public testing::Test {
 protected:
  PlantLists() { desk.prompts.screen = &user.prompts(); }
  // Ends a list that is still running before the desk it reads from is destroyed.
  ~PlantLists() override { user.stop(); }

  // Saves an order and returns its number. Zero seconds leave facktime unset, and the list then
  // shows no hours; any other value is counted back from the session's clock, so the hours come
  // out the same on every run.
  std::string order(int priority, std::int64_t secondsSinceAcknowledged, std::string_view dealer = "DEMO") {
    OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
    order.header().set(fdealerno, dealer);
    order.header().set(fpriority, priority);
    order.header().set(forddate, Date(2027, 3, 1));
    if (secondsSinceAcknowledged > 0)
      order.header().set(facktime, desk.session.clock().now() - secondsSinceAcknowledged);
    desk.save(order);
    return order.number();
  }

  const OrderTables& tables() { return desk.tables(OrderKind::WorkOrder); }

  /// The header form, as far as the lists see it.
  RunHeaderForm headerForm(const std::function<void(OpenOrder&)>& inside = {}) {
    // Notes the order's number, with a star added when it was opened from anywhere but the lookup,
    // so one comparison checks both. The lambda holds its own copy of inside, which may therefore
    // be a temporary.
    return [this, inside](OpenOrder& order, OpenedFrom origin) {
      opened.push_back(order.number() + (origin == OpenedFrom::Lookup ? "" : "*"));
      if (inside) inside(order);
    };
  }

  User user;
  Workstation desk{sample::Kind::Plant};
  std::vector<std::string> opened;
};

// The limit itself does not count as more than a day: 24 * 3600 seconds give 24.0 hours, unmarked,
// while 360 seconds more give 24.1, shown bold, italic and green. An order without an
// acknowledgement has no hours and no mark.
TEST_F(PlantLists, Code999MarksOrdersWaitingMoreThanADay) {
  const std::string day = order(999, 24 * 3600);
  const std::string longer = order(999, 24 * 3600 + 360);
  const std::string unacknowledged = order(999, 0);
  const RunHeaderForm form = headerForm();
  user.start([&] { code999display(tables(), listWaitingOrders(tables(), WaitingFor::Production), form); });
  EXPECT_TRUE(user.form().isOnTop()) << "the list stays in front while the user works behind it";
  EXPECT_THAT(user.rows("Orders"), testing::SizeIs(3));
  const forms::DataGrid& grid = user.the<forms::DataGrid>("Orders");
  EXPECT_EQ(user.cell("Orders", 0, "Hours"), "24.0");
  EXPECT_FALSE(grid.cellsOf(0)[3].colours.bold);
  EXPECT_EQ(user.cell("Orders", 1, "Hours"), "24.1");
  EXPECT_TRUE(grid.cellsOf(1)[3].colours.bold && grid.cellsOf(1)[3].colours.italic);
  EXPECT_EQ(grid.cellsOf(1)[3].colours.text, (Colour{0, 128, 0}));
  EXPECT_EQ(user.cell("Orders", 2, "Hours"), "");
  EXPECT_FALSE(grid.cellsOf(2)[3].colours.bold);
  user.shot("code_999_orders");

  // Enter opens nothing from the Hours column, whereas a double click on the order's number does.
  user.clickCell("Orders", 1, "Hours");
  user.press(Key::Enter);
  EXPECT_TRUE(opened.empty());
  user.clickCell("Orders", 1, "W/O #", forms::Click::Double);
  EXPECT_THAT(opened, ElementsAre(longer));
  EXPECT_EQ(desk.session.work().gactiveworkordernumber, longer);
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
  // The session must not keep pointing to the list's rows once the list has closed.
  EXPECT_EQ(desk.session.work().tmpcur, nullptr);
  static_cast<void>(day);
  static_cast<void>(unacknowledged);
}

// The list tells the user to press Enter on the highlighted line, so it opens where Enter opens the order.
TEST_F(PlantLists, Code999OpensWhereEnterOpensTheHighlightedOrder) {
  const std::string first = order(999, 0);
  order(999, 0);
  const RunHeaderForm form = headerForm();
  user.start([&] { code999display(tables(), listWaitingOrders(tables(), WaitingFor::Production), form); });
  const forms::DataGrid& grid = user.the<forms::DataGrid>("Orders");
  EXPECT_EQ(user.focused(), "Orders");
  EXPECT_EQ(grid.currentColumn(), 4) << "the W/O # column";
  user.press(Key::Enter);
  EXPECT_THAT(opened, ElementsAre(first));
}

// The callback applies the scheduling rules and saves nothing itself, yet the row is gone when it
// returns. The star shows that this list does not pass itself off as the lookup.
TEST_F(PlantLists, ADeferredScreenOrderScheduledInTheHeaderFormLeavesTheCode9List) {
  OpenOrder& screens = desk.newOrder(OrderKind::WorkOrder);
  screens.header().set(fordercat, "D");
  screens.header().set(fdspri, 9);
  screens.header().set(feshpdate, Date(2027, 3, 12));
  desk.save(screens);
  const RunHeaderForm form =
      headerForm([](OpenOrder& order) { applySchedulingRules(order, EditingForm::Header); });
  user.start(
      [&] { code999display(tables(), listWaitingOrders(tables(), WaitingFor::DeferredScreens), form); });
  EXPECT_THAT(user.frontForm(), testing::HasSubstr("Code 9 Deferred Screen Work Orders"));
  user.clickCell("Orders", 0, "W/O #");
  user.press(Key::Enter);
  EXPECT_THAT(opened, ElementsAre(screens.number() + "*"));
  EXPECT_THAT(user.rows("Orders"), testing::IsEmpty());
}

// The dealer is looked up before the header form runs, so opened stays empty after the message,
// and the order keeps its row.
TEST_F(PlantLists, AnOrderOfAnUnknownDealerStaysListedButDoesNotOpen) {
  order(555, 0, "NOSUCH");
  const RunHeaderForm form = headerForm();
  user.start([&] { cashinadvancesales(tables(), form); });
  user.press(Key::Enter);
  EXPECT_EQ(user.answer(" Sorry!"),
            "Cannot locate Account Name:\r\rNOSUCH\r\rIn the Dealer Master File!\r\r");
  EXPECT_TRUE(opened.empty());
  EXPECT_THAT(user.rows("Orders"), testing::SizeIs(1));
}

// A kill that ended a new order's entry with no dealer given, here once its first dealer had been taken out
// again, leaves a header waiting at 999 without one. From the list it goes on with that entry, as it does
// from the lookup.
TEST_F(PlantLists, AnOrderWhoseEntryWasCutShortOpensFromCode999ToBeFinished) {
  std::string number;
  {
    // Leaves the block without finishing the entry. What remains is the saved header with priority
    // 999 and no dealer.
    Workstation killed = desk.another();
    OpenOrder entry = startNewOrder(killed.tables(OrderKind::WorkOrder));
    openOrder(entry);
    entry.header().set(fpriority, 999);
    killed.save(entry);
    number = entry.number();
  }
  bool editsAsNew = false;
  const RunHeaderForm form = headerForm([&](OpenOrder& order) {
    // Read while the order is open, as the callback is where its state can be seen: editing as new
    // is what lets the entry go on.
    editsAsNew = order.state().geditmode && order.state().ginputaction == InputAction::New;
  });
  user.start([&] { code999display(tables(), listWaitingOrders(tables(), WaitingFor::Production), form); });
  ASSERT_THAT(user.rows("Orders"), testing::SizeIs(1));
  EXPECT_EQ(user.cell("Orders", 0, "Dealer #"), "");
  user.clickCell("Orders", 0, "W/O #");
  user.press(Key::Enter);
  EXPECT_EQ(user.answer("Unfinished Work Order"),
            "Work Order " + number +
                " has no dealer: its entry ended before one was given.\r\rEnter its dealer to go on with it, "
                "or leave it with [F12] Exit to delete it.\r");
  EXPECT_THAT(opened, ElementsAre(number));
  EXPECT_TRUE(editsAsNew);
}

// Priority decides who is listed: the order at 555 appears and the one at 999 does not. The
// callback raises the first to 999 and saves it, which empties the list.
TEST_F(PlantLists, AReleasedCashInAdvanceOrderLeavesTheList) {
  const std::string waiting = order(555, 0);
  order(999, 0);
  const RunHeaderForm form = headerForm([this](OpenOrder& order) {
    order.header().set(fpriority, 999);
    desk.save(order);
  });
  user.start([&] { cashinadvancesales(tables(), form); });
  EXPECT_THAT(user.frontForm(), testing::HasSubstr("QMT WIND Cash Account Work Orders"));
  EXPECT_THAT(user.rows("Orders"), testing::SizeIs(1));
  // A double click in this column opens the transaction log and not the order, so opened gets no
  // entry from it.
  user.clickCell("Orders", 0, "Log", forms::Click::Double);
  EXPECT_EQ(user.frontForm(), desk.session.caption("Transaction Log - Work Order " + waiting));
  // Closes the log alone. The list behind it is still open, and Enter opens the order without
  // another click; the second Escape ends the list.
  user.press(Key::Escape);
  user.shot("cash_in_advance_orders");
  user.press(Key::Enter);
  EXPECT_THAT(opened, ElementsAre(waiting + "*"));
  EXPECT_THAT(user.rows("Orders"), testing::IsEmpty());
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

}  // namespace
}  // namespace rvde
