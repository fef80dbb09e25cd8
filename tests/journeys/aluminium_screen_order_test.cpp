/*
 * Takes the aluminium screen order form from choosing screens to the created purchase order file,
 * and tests the grids that show scheduled orders and screen pieces. The fixture stores one work
 * order with two screens, and the form is given just the session, so the rows are committed before
 * it opens. View Screens comes before Create PO, and an ordered screen drops out of the next look.
 * The grid tests need no form around the grid: they call its click methods directly, with lambdas
 * recording what the host is asked for.
 */
#include "purchasing/ui/aluminium_screen_order.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "deferred_screens/ui/screen_tracking_form.h"
#include "platform/base/text.h"
#include "purchasing/ui/screen_piece_grid.h"
#include "schema/kxwds.h"
#include "schema/order_fields.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;

/// Two scheduled screens of a slider, one black and one white, on Monday 21 December 2026.
class AluminiumScreenOrderForm : public testing::Test {
 protected:
  AluminiumScreenOrderForm() {
    desk.prompts.screen = &user.prompts();
    // The file name in the success message carries this date: 12/21/26 gives Alum122126.
    desk.clock.set(DateTime(Date(2026, 12, 21), 8, 0));
    desk.save(order);
    OrderTables set = OrderTables::open(desk.session, OrderKind::WorkOrder);
    for (const char* colour : {"KS", "WH"}) {
      Row piece = set.screens().append();
      piece.set(kxwds::fserialno, line[fserialno]);
      piece.set(kxwds::fserialno2, line[fserialno]);
      piece.set(kxwds::fwkorderno, order.number());
      piece.set(kxwds::fwkoitm, order.number() + "-1");
      piece.set(kxwds::fitemno, 1);
      piece.set(kxwds::fmodelno, "3121");
      piece.set(kxwds::fprodtype, "WIND");
      piece.set(kxwds::fscreenclr, colour);
      piece.set(kxwds::fscreensiz, "H");
      piece.set(kxwds::fspecscrn, "N");
      piece.set(kxwds::fschddate, Date(2027, 1, 4));
      piece.set(kxwds::fscreencnt, 1);
      piece.set(kxwds::fscrndesc, std::string(colour) + " half screen, fibreglass mesh");
    }
    // ASSERT_TRUE cannot be used in a constructor, so a failed commit is noted and the test body
    // still runs.
    EXPECT_TRUE(set.screens().commit());
  }

  // Runs before the members are destroyed, so a form left open by a failed ASSERT_TRUE ends while
  // desk and order still exist.
  ~AluminiumScreenOrderForm() override { user.stop(); }

  User user;
  Workstation desk{sample::Kind::Plant};
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row line = desk.addLine(order, {"3121", 48, 36});
};

TEST_F(AluminiumScreenOrderForm, ViewScreensListsTheChoiceAndCreatePoOrdersIt) {
  user.start([this] { createscreenpo(desk.session); });
  EXPECT_FALSE(user.canUse("Create PO"));
  user.pick("Screen Color", "BLACK");
  user.click("View Screens");
  EXPECT_EQ(user.text("Screen Count"), "1");
  // A screen stored with size H shows an empty size here, while its details box says Half.
  EXPECT_EQ(user.cell("screens", 0, "Screen Size"), "");
  user.shot("aluminium_screen_order");
  user.pick("Screen Color", "");
  EXPECT_FALSE(user.canUse("Create PO")) << "a changed choice needs a new look";
  EXPECT_EQ(user.text("Screen Count"), "0");
  // With no colour picked both screens are listed, the black one first.
  user.click("View Screens");
  EXPECT_EQ(user.text("Screen Count"), "2");
  // Both boxes are plain: neither carries an icon.
  user.clickCell("screens", 0, "Qty", forms::Click::Double);
  // Stops the test when no message is up, as the next line reads through the result.
  ASSERT_TRUE(user.message());
  EXPECT_EQ(user.message()->icon, Icon::None);
  EXPECT_THAT(user.answer("Screen Details"), testing::HasSubstr("Screen Size: Half\rScreen Color: Black\r"));
  user.click("Create PO");
  ASSERT_TRUE(user.message());
  EXPECT_EQ(user.message()->icon, Icon::None);
  EXPECT_EQ(user.answer(desk.session.caption("Screen PO")), "PO File Alum122126 created successfully!");
  // The colour choice is still empty, so without the order both screens would be counted again.
  user.click("View Screens");
  EXPECT_EQ(user.text("Screen Count"), "0") << "its line is ordered";
  user.click("Quit");
  EXPECT_TRUE(user.hasEnded());
}

TEST(ScheduleOrderGrid, ADoubleClickOpensTheDeferredScreensAndTheHeadingAsksTheHostToSort) {
  Workstation desk(sample::Kind::Plant);
  std::vector<std::string> asked;
  int page = 2;
  // The page variable is captured by reference, so setting it to 3 further down changes the answer
  // of a host already handed to the grid.
  const ScheduleGridHost host{
      .page = [&] { return page; },
      .createWindowGrid = [&](const std::string& field, bool) { asked.push_back("windows " + field); },
      .createDoorGrid = [&](const std::string& field, bool) { asked.push_back("doors " + field); },
      .createOrphanGrid = [&](const std::string& field, bool) { asked.push_back("orphans " + field); },
  };
  Table list = Table::inMemory({schedule_list::fscreenchk, schedule_list::fwkorderno, schedule_list::fproduct,
                                schedule_list::fdealerno, schedule_list::fclaimno, schedule_list::feshpdate,
                                schedule_list::fscrnstat, schedule_list::fdsorderno});
  Row order = list.append();
  order.set(schedule_list::fwkorderno, "200114");
  order.set(schedule_list::fdsorderno, "D200114");
  forms::DataGrid grid;
  showScheduleOrders(grid, desk.session, host);
  grid.setRows(list, list.rows());
  EXPECT_EQ(grid.columnCount(), 7);
  EXPECT_EQ(grid.headings().at(1).text, "Work Order #");
  grid.userClickedHeading(1, forms::Click::Double);
  page = 3;
  grid.userClickedHeading(1, forms::Click::Double);
  // Adds nothing to asked: heading 1 gave doors on page 2 and orphans on page 3, while heading 2
  // asks for no grid.
  grid.userClickedHeading(2, forms::Click::Double);
  EXPECT_THAT(asked, testing::ElementsAre("doors Fwkorderno", "orphans Fwkorderno"));

  // The deferred screens' own form opens on the screen order, and says that it finds no such order.
  User user;
  desk.prompts.screen = &user.prompts();
  // The number in the message is fdsorderno, D200114, and not the row's fwkorderno, 200114.
  user.start([&] { grid.userClickedCell(0, 1, forms::Click::Double); });
  EXPECT_EQ(user.answer("Table Error"),
            "Could not Identify Work Order # D200114. Please report this for resolution.");
  EXPECT_TRUE(user.hasEnded());
  // An editable cell opens them as well.
  user.start([&] { grid.userClickedCell(0, 6, forms::Click::Double); });
  EXPECT_EQ(user.answer("Table Error"),
            "Could not Identify Work Order # D200114. Please report this for resolution.");
  user.stop();
}

TEST(ScreenScheduleGrids, BothGridsScrollUpAndDownOnly) {
  Workstation desk(sample::Kind::Plant);
  forms::DataGrid pieces;
  showScreenPieces(pieces, "ok.png");
  EXPECT_EQ(pieces.scrollBars(), forms::ScrollBars::DownOnly);
  forms::DataGrid orders;
  // A host without callbacks will do, since nothing is clicked.
  showScheduleOrders(orders, desk.session, ScheduleGridHost{});
  EXPECT_EQ(orders.scrollBars(), forms::ScrollBars::DownOnly);
}

}  // namespace
}  // namespace rvde
