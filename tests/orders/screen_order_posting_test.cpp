/*
 * Posts a deferred screen order with postdeferredscreenorder and checks the header fields, the
 * stored pieces and the open Code 9 list that it leaves behind. The fixture saves and validates a
 * window order and makes a screen order from it, keeping only that order's trimmed number. A test
 * then opens the order through screenOrder(), queues an answer in desk.prompts.answers and posts.
 * The pieces are found by the window order's number, not the screen order's.
 */
#include "orders/screen_order_posting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "deferred_screens/screen_order.h"
#include "deferred_screens/screen_tracking.h"
#include "orders/waiting_orders.h"
#include "plant/route_assignment.h"
#include "platform/base/text.h"
#include "schema/kxwds.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/login.h"
#include "session/order_state.h"
#include "session/work_in_hand.h"
#include "support/failing_writes.h"
#include "support/workstation.h"

namespace rvde {
namespace {

namespace w = kxwds;

/// A window order of a plant with three deferred screens, and its screen order, opened as the header form
/// opens it from the Code 9 list.
class ScreenOrderPosting : public testing::Test {
 protected:
  ScreenOrderPosting() {
    Row& header = window.header();
    header.set(fspecscrn, "D");
    header.set(fsccustreq, Date(2026, 4, 1));
    // The operating counts 2 and 1 add up to the three stored pieces that the tests expect from
    // two lines.
    for (int operating : {2, 1}) {
      Row line = desk.addLine(window, {"3121", 48, 36});
      line.set(fmfgplant, desk.session.database().gplantcode);
      line.set(fscreen, "R");
      line.set(fhorscrn, 22);
      line.set(fverscrn, 34);
      line.set(foperate, operating);
    }
    desk.save(window);
    // A fatal gtest assertion returns from its function and cannot stand in a constructor, so a
    // failed validation is recorded here and the set-up goes on.
    EXPECT_TRUE(validatekxwds(window.tables(), {window.number()}));
    number =
        trim(createdeferredscreenorder(window, window.tables().screens(), ScreenOrderKind::Deferred, true)
                 .value_or(""));
  }

  // Puts the order in edit mode and gives it a ship date and a route, so that a test can tell
  // whether posting kept or cleared them. Every call sets them again, also for an order that was
  // posted before.
  OpenOrder& screenOrder() {
    OpenOrder& order = desk.openOrder(OrderKind::WorkOrder, number);
    order.state().geditmode = true;
    order.header().set(feshpdate, Date(2026, 4, 3));
    order.header().set(fdistrib, "STH");
    return order;
  }

  // Reads through desk.another() instead of the desk's own tables, so the pieces are seen as they
  // were stored.
  std::vector<Row> storedPieces() {
    return screenRowsOf(desk.another().tables(OrderKind::WorkOrder), window.number()).toVector();
  }

  // Members are initialised in the order they are declared: desk has to stand before window, which
  // refers to an order that desk opens.
  Workstation desk{sample::Kind::Plant};
  OpenOrder& window = desk.newOrder(OrderKind::WorkOrder);
  std::string number;
};

TEST_F(ScreenOrderPosting, BySuperItGoesToProductionOnce) {
  OpenOrder& order = screenOrder();
  desk.prompts.answers = {Answer::Yes};
  postdeferredscreenorder(order);
  EXPECT_EQ(desk.prompts.titles(), std::vector<std::string>{"Deferred Screens"});
  EXPECT_EQ(order.header()[fdspri], 2);
  EXPECT_EQ(order.header()[fpriority], 2);
  EXPECT_FALSE(order.state().geditmode);
  EXPECT_THAT(order.header()[ftranlog], testing::HasSubstr("Edit Mode is now off."));
  EXPECT_FALSE(order.header().isPending());

  // No second answer is queued; the title count staying at 1 shows that the call ended before its
  // question.
  postdeferredscreenorder(order);
  EXPECT_EQ(desk.prompts.titles().size(), 1U) << "a posted order is not asked about again";
}

TEST_F(ScreenOrderPosting, ThePiecesTakeTheScreenOrdersDeliveryFieldsAsTheyStandBlanksIncluded) {
  OpenOrder& order = screenOrder();
  order.header().set(fscaddr, "12 ELM ST");
  desk.prompts.answers = {Answer::Yes};
  postdeferredscreenorder(order);
  const std::vector<Row> stored = storedPieces();
  ASSERT_EQ(stored.size(), 3U);
  for (const Row& piece : stored) {
    EXPECT_EQ(trim(piece[w::fscaddr]), "12 ELM ST");
    EXPECT_EQ(trim(piece[w::fspecscrn]), "D") << "each piece keeps its own handling";
    // The window order itself asks for 2026-04-01, so a blank here means that posting copies an
    // empty field as well instead of skipping it.
    EXPECT_TRUE(piece[w::fsccustreq].isBlank()) << "the screen order is made without a requested date";
  }
}

TEST_F(ScreenOrderPosting, ByStaffItStaysPendingWithoutDateOrRoute) {
  OpenOrder& order = screenOrder();
  desk.session.login().gauthority = "STAFF";
  desk.prompts.answers = {Answer::Yes};
  postdeferredscreenorder(order);
  // 9 is also the value that a declined posting leaves; a scheduled one sets 2.
  EXPECT_EQ(order.header()[fdspri], 9);
  EXPECT_TRUE(order.header()[feshpdate].isBlank());
  EXPECT_EQ(trim(order.header()[fdistrib]), "");
  EXPECT_EQ(storedPieces().size(), 3U);
}

TEST_F(ScreenOrderPosting, AFailedSaveLeavesTheOrderInEdit) {
  OpenOrder& order = screenOrder();
  desk.prompts.answers = {Answer::Yes};
  {
    // The failure lasts for this block only, so the expectations below run with writes working
    // again.
    const FailingWrites failing({.file = "kxwom"});
    postdeferredscreenorder(order);
  }
  EXPECT_TRUE(order.state().geditmode);
  EXPECT_TRUE(order.header().isPending());
  EXPECT_THAT(order.header()[ftranlog], testing::Not(testing::HasSubstr("Edit Mode is now off.")));
  EXPECT_EQ(desk.prompts.messages.back().icon, Icon::Stop);
}

TEST_F(ScreenOrderPosting, OnlyAScheduledPostingTakesTheOrderOffTheOpenCode9List) {
  // STAFF has to come first: the SUPER pass takes the order off the list, and a later pass would
  // then fail the check that it is listed once.
  for (const char* authority : {"STAFF", "SUPER"}) {
    OpenOrder& order = screenOrder();
    desk.session.login().gauthority = authority;
    WaitingOrders code9 = listWaitingOrders(desk.tables(OrderKind::WorkOrder), WaitingFor::DeferredScreens);
    // Counts afresh in the same open list on each call, which makes the figures before and after
    // posting comparable.
    const auto listed = [&] {
      return code9.rows.rows()
          .where([&](const Row& row) { return trim(row[fwkorderno]) == number; })
          .toVector()
          .size();
    };
    ASSERT_EQ(listed(), 1U);
    desk.session.work().tmpcur = &code9.rows;
    desk.prompts.answers = {Answer::Yes};
    postdeferredscreenorder(order);
    // The session holds a bare pointer to a list local to this pass, so it is cleared before the
    // list goes out of scope.
    desk.session.work().tmpcur = nullptr;
    EXPECT_EQ(listed(), authority == std::string("SUPER") ? 0U : 1U) << authority;
  }
}

TEST_F(ScreenOrderPosting, DecliningChangesNothing) {
  OpenOrder& order = screenOrder();
  desk.prompts.answers = {Answer::No};
  postdeferredscreenorder(order);
  EXPECT_EQ(order.header()[fdspri], 9);
  EXPECT_TRUE(order.state().geditmode);
}

// A deferred patio-door screen goes out on its screen order's delivery, so routing the window order's screens
// passes it over, before its screen order is posted and after.
TEST_F(ScreenOrderPosting, APostedScreenOrdersPatioDoorScreensStayOffTheWindowOrdersRoute) {
  Row door = desk.addLine(window, {"3821", 72, 80});
  door.set(fmfgplant, desk.session.database().gplantcode);
  door.set(fscreen, "R");
  door.set(fhorscrn, 35);
  door.set(fverscrn, 78);
  desk.save(window);
  ASSERT_TRUE(validatekxwds(window.tables(), {window.number()}));
  const auto doorScreens = [&] {
    return screenRowsOf(window.tables(), window.number())
        .where([](const Row& piece) { return trim(piece[w::fmodelno]) == "3821"; })
        .toVector();
  };
  ASSERT_FALSE(doorScreens().empty());
  // The pending pass has to run first, since the posted one changes the screen order for good.
  for (const bool posted : {false, true}) {
    if (posted) {
      OpenOrder& order = screenOrder();
      desk.prompts.answers = {Answer::Yes};
      postdeferredscreenorder(order);
      ASSERT_EQ(order.header()[fdspri], 2);
    }
    // The screen order's own route is STH, so SND on a door piece could only have come from the
    // window order.
    window.header().set(fdistrib, "SND");
    window.header().set(fcompldate, Date(2027, 1, 5));
    window.header().set(feshpdate, Date(2027, 3, 12));
    comassigntoroute_kxwds(window, Date(2027, 3, 12));
    for (const Row& piece : doorScreens()) {
      EXPECT_EQ(trim(piece[w::fshipfname]), "") << (posted ? "posted" : "pending");
      EXPECT_FALSE(piece[w::fshiplist]) << (posted ? "posted" : "pending");
      EXPECT_NE(trim(piece[w::fscdistrib]), "SND") << (posted ? "posted" : "pending");
    }
  }
}

}  // namespace
}  // namespace rvde
