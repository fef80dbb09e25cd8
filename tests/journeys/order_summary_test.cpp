/*
 * Opens the summary window of a new work order on its own, without the lookup, and checks its
 * labels, the placing of its boxes and how it closes. The user starts the display call, the test
 * reads the screen, and Escape ends the call.
 */
#include "orders/ui/order_summary.h"

#include <gtest/gtest.h>

#include "schema/order_fields.h"
#include "session/settings.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

// The login account (DEMO) is labelled only as one of the accounts, whole: one that merely begins with a
// listed account is not.
TEST(OrderSummary, TheScreenChargeIsLabelledOnlyForAWholeInternalAccount) {
  // The login DEMO begins with DEM and is itself the beginning of DEMOX, so neither entry may
  // match. In the last list it matches as the second entry, after the comma and space.
  for (const auto& [internal, labelled] : {std::pair{"PLANT", false},
                                           {"DEM", false},
                                           {"PLANT, DEM", false},
                                           {"PLANT, DEMOX", false},
                                           {"PLANT, DEMO", true}}) {
    SCOPED_TRACE(internal);
    Workstation desk;
    User user;
    desk.prompts.screen = &user.prompts();
    desk.session.settings().set("ginternalaccounts", internal);
    const OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
    user.start([&] { quickworkorderheaderdisplay(order.tables(), order.header()); });
    EXPECT_EQ(user.sees("Screen Delivery Charge"), labelled);
    user.press(forms::Key::Escape);
    EXPECT_TRUE(user.hasEnded());
  }
}

TEST(OrderSummary, ShowsItsBoxesInTheOrderOfTheirLabelsAndClosesByEscOnly) {
  Workstation desk;
  User user;
  const OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  order.header().set(fpono, "PO-17");
  order.header().set(fjobname, "Maple Court");
  user.start([&] { quickworkorderheaderdisplay(order.tables(), order.header()); });
  // One box comes before another if it ends above the other's top, or if the two share some height
  // and it lies further left. With tops at 10 and 20 and bottoms at 30 and 40, the left edges
  // decide.
  const auto before = [&](std::string_view first, std::string_view second) {
    const User::Area a = user.areaOf(first);
    const User::Area b = user.areaOf(second);
    return a.bottom <= b.top || (a.top < b.bottom && a.left < b.left);
  };
  EXPECT_TRUE(before("PO #", "Job Name & Address"));
  EXPECT_TRUE(before("Screen Handling", "Email Address"));
  EXPECT_TRUE(before("Dealer Account Notes & Remarks", "Screen Handling"));
  EXPECT_EQ(user.text("PO #"), "PO-17");
  // There is no Close button to click, which leaves the Escape below to end the window.
  EXPECT_FALSE(user.sees("Close"));
  user.shot("order_summary_alone");
  user.press(forms::Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

TEST(OrderSummary, StaysOnTop) {
  Workstation desk;
  User user;
  const OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  user.start([&] { quickworkorderheaderdisplay(order.tables(), order.header()); });
  EXPECT_TRUE(user.form().isOnTop());
  user.press(forms::Key::Escape);
}

}  // namespace
}  // namespace rvde
