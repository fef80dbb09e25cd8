/*
 * Checks two things about deferred screens: making the screen order for a saved window order, and
 * clearing the delivery charge of a chosen account. comdeliverdeferredscreens works from an order
 * number alone, so the order must be saved first and is then found by a second workstation.
 * updatedeferredscreendeliverycharges compares the logged-in account with a setting and changes
 * the dealer row in the session's table.
 */
#include "deferred_screens/screen_delivery.h"

#include <gtest/gtest.h>

#include "deferred_screens/screen_tracking.h"
#include "platform/base/text.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/login.h"
#include "session/plant_switches.h"
#include "session/settings.h"
#include "support/workstation.h"

namespace rvde {
namespace {

TEST(DeferredScreenDelivery, MakesTheScreenOrderOnceAndAnswersItsNumberAndDate) {
  Workstation desk(sample::Kind::Plant);
  OpenOrder& window = desk.newOrder(OrderKind::WorkOrder);
  // The order must be marked for deferred screens, and its line needs a screen with a size, for
  // there to be something to deliver.
  window.header().set(fspecscrn, "D");
  Row line = desk.addLine(window);
  line.set(fscreen, "R");
  line.set(fhorscrn, 22);
  line.set(fverscrn, 34);
  line.set(foperate, 1);
  line.set(fmfgplant, desk.session.database().gplantcode);
  desk.save(window);

  Workstation caller = desk.another();
  // A fixed clock makes the date predictable. The lead time of 10 gives 12 March here, a day later
  // than counting calendar days from 1 March would.
  caller.clock.set(DateTime(Date(2027, 3, 1), 10, 0));
  caller.session.plantSwitches().gdeferredscreenleadtime = 10;
  const std::optional<std::string> result = comdeliverdeferredscreens(caller.session, " " + window.number());
  ASSERT_TRUE(result);
  const std::string made = textBefore(*result, "|");
  // The answer is the new order's number, a bar and the date as yyyymmdd; the number is the one
  // after the window order's.
  EXPECT_EQ(*result, made + "|20270312");
  EXPECT_EQ(std::stoi(made), std::stoi(window.number()) + 1);
  // A third workstation reads the order, so what it sees comes from the saved data and not from
  // the caller's session.
  Workstation reader = desk.another();
  const OpenOrder& screens = reader.openOrder(OrderKind::WorkOrder, made);
  EXPECT_EQ(screens.accessories().count(), 1);
  EXPECT_EQ(screens.header()[fsceshp], Date(2027, 3, 12));

  EXPECT_FALSE(comdeliverdeferredscreens(caller.session, window.number()))
      << "the order has its screen order";
  // A blank number and an unknown one give no answer either, and none of these refusals shows the
  // user a message.
  EXPECT_FALSE(comdeliverdeferredscreens(caller.session, "  "));
  EXPECT_FALSE(comdeliverdeferredscreens(caller.session, "987654"));
  EXPECT_TRUE(caller.prompts.messages.empty());

  caller.session.database().gplantdatabase = false;
  EXPECT_FALSE(comdeliverdeferredscreens(caller.session, window.number()));
  EXPECT_FALSE(caller.session.database().gplantdatabase) << "the caller's own setting comes back";
}

// The steps share the dealer rows, and both charges start at 25. The cases that must change
// nothing therefore still find the amount to protect.
TEST(DeferredScreenDeliveryCharge, IsClearedOnlyForAnAccountWithinTheCode) {
  Workstation desk;
  Table& dealers = desk.session.table(kxdlr::table);
  for (const std::string number : {"DEMO", "DEMO2"}) {
    Row dealer = dealers.find(kxdlr::FDEALERNO, number).value();
    dealer.set(kxdlr::fdefscramt, 25);
    dealer.set(kxdlr::fdsdcnotax, true);
  }
  desk.session.settings().set("gnodsdeliveryaccount", "demo2");
  const auto charge = [&](std::string_view number) {
    return dealers.find(kxdlr::FDEALERNO, number).value()[kxdlr::fdefscramt];
  };

  // The test is whether the account occurs within the code, not the reverse: DEM is part of DEMO,
  // but that does not count.
  desk.session.login().gaccountname = "DEMO";
  desk.session.settings().set("gnodsdeliveryaccount", "DEM");
  updatedeferredscreendeliverycharges(desk.session);
  EXPECT_EQ(charge("DEMO"), 25) << "DEMO does not occur within DEM";
  desk.session.settings().set("gnodsdeliveryaccount", "demo2");

  // The comparison with the code ignores letter case, but the search for the dealer row does not,
  // so "Demo2" passes the first and finds no row.
  desk.session.login().gaccountname = "Demo2 ";
  updatedeferredscreendeliverycharges(desk.session);
  EXPECT_EQ(charge("DEMO2"), 25) << "the dealer row is looked up by the account as it stands";

  // A trailing blank does no harm. The amount goes to 0 and the no-tax mark is cleared with it.
  desk.session.login().gaccountname = "DEMO2 ";
  updatedeferredscreendeliverycharges(desk.session);
  EXPECT_EQ(charge("DEMO2"), 0);
  EXPECT_FALSE(dealers.find(kxdlr::FDEALERNO, "DEMO2").value()[kxdlr::fdsdcnotax]);

  // An empty code clears nothing, so leaving the setting blank switches the exemption off.
  desk.session.settings().set("gnodsdeliveryaccount", "");
  desk.session.login().gaccountname = "DEMO";
  updatedeferredscreendeliverycharges(desk.session);
  EXPECT_EQ(charge("DEMO"), 25);
}

// Containment also lets in a shorter account: a code meant as demo2 clears the charge of DEMO as
// well.
TEST(DeferredScreenDeliveryCharge, IsClearedForAnAccountThatOccursWithinTheFixedCode) {
  Workstation desk;
  Table& dealers = desk.session.table(kxdlr::table);
  Row dealer = dealers.find(kxdlr::FDEALERNO, "DEMO").value();
  dealer.set(kxdlr::fdefscramt, 25);
  dealer.set(kxdlr::fdsdcnotax, true);
  desk.session.settings().set("gnodsdeliveryaccount", "demo2");
  desk.session.login().gaccountname = "DEMO";
  updatedeferredscreendeliverycharges(desk.session);
  EXPECT_EQ(dealers.find(kxdlr::FDEALERNO, "DEMO").value()[kxdlr::fdefscramt], 0)
      << "DEMO occurs within demo2, letter case aside";
  EXPECT_FALSE(dealers.find(kxdlr::FDEALERNO, "DEMO").value()[kxdlr::fdsdcnotax]);
}

}  // namespace
}  // namespace rvde
