// The ship-to address of an order that ships to its dealer, once that address has gone stale.

#include <gmock/gmock.h>

#include "header_form/header_form.h"
#include "orders/new_order.h"
#include "schema/order_fields.h"
#include "session/order_state.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;

class ShipToDealerJourney : public testing::Test {
 protected:
  explicit ShipToDealerJourney(sample::Kind kind = sample::Kind::Dealer) : desk(kind) {
    // Sends the desk's prompts to the simulated user, where answer() and message() find them.
    desk.prompts.screen = &user.prompts();
  }
  // The form works on an order owned by `desk`, so the user is stopped before any member is
  // destroyed.
  ~ShipToDealerJourney() override { user.stop(); }

  /// A quote of DEMO that ships to the dealer but still holds another's address, as a quote that a dealer
  /// made for a customer does once it is converted into the dealer's own work order.
  void openStale(OrderKind kind = OrderKind::Quote) {
    OpenOrder& made = desk.newOrder(kind);
    comnewwom(made, *made.dealer());
    made.header().set(ftaxcode, "2717");
    made.header().set(fshiptodlr, true);
    // Written after comnewwom() has taken the dealer's row, so the other address is what gets
    // saved along with the ship-to-dealer flag.
    made.header().set(fcompany, "ASHMEADOW GLASS & SASH");
    made.header().set(fsaddr1, "27 WEIR ROAD");
    made.header().set(fscity, "ELKHOLLOW");
    desk.addLine(made).set(fretail, 400);
    desk.save(made);
    // Opened again so that the form starts from the stored order. The pointer is set before
    // user.start(), whose function reads it.
    order = &desk.openOrder(kind, made.number());
    user.start([this] { rvdlrprof(*order); });
  }

  // Declared before `desk` and so destroyed after it, since the desk's prompts point into the
  // user.
  User user;
  Workstation desk;
  OpenOrder* order = nullptr;
};

TEST_F(ShipToDealerJourney, ASwitchToNAndBackToYTakesTheDealersAddress) {
  openStale();
  EXPECT_THAT(user.answer("Ship To Dealer"), testing::HasSubstr("Enter \"Y\" again in the Ship To Dealer"));
  user.press(Key::F5);
  // The warning comes again on F5, because the address is still the old one.
  user.answer("Ship To Dealer");
  user.fill("Ship to Dealer", "Y");
  EXPECT_EQ(user.text("Ship-to Address"), "27 WEIR ROAD") << "a Y left as it was moves no address";
  user.fill("Ship to Dealer", "N");
  EXPECT_EQ(user.text("Ship-to Address"), "");
  // Only a change from N to Y fetches the address. The field is then closed to typing, as it
  // follows the dealer.
  user.fill("Ship to Dealer", "Y");
  EXPECT_EQ(user.text("Ship-to Company"), "HARBORVIEW WINDOW & DOOR");
  EXPECT_EQ(user.text("Ship-to Address"), "1420 CANNERY ROAD");
  EXPECT_EQ(user.text("Ship-to City"), "VELMORA");
  EXPECT_FALSE(user.canUse("Ship-to Address"));
  user.press(Key::F5);
  EXPECT_FALSE(user.message()) << "the saved order ships to the dealer's own address";
  EXPECT_EQ(order->header()[fsaddr1], "1420 CANNERY ROAD");
}

TEST_F(ShipToDealerJourney, IsToldOnTheWayBackFromTheLinesBeforeAnotherDesksSaveClosesTheOrder) {
  openStale();
  user.answer("Ship To Dealer");
  const std::string header = user.frontForm();
  user.press(Key::F4);
  ASSERT_NE(user.frontForm(), header);
  // Set by hand in place of another desk's save. F12 then has two things to do, and the warning
  // has to come before the order closes.
  order->state().gexittoupdatechanges = true;
  user.press(Key::F12);
  EXPECT_THAT(user.answer("Ship To Dealer"), testing::HasSubstr("Enter \"Y\" again in the Ship To Dealer"));
  EXPECT_NE(user.frontForm(), header);
}

class PlantShipToDealerJourney : public ShipToDealerJourney {
 protected:
  PlantShipToDealerJourney() : ShipToDealerJourney(sample::Kind::Plant) {}
};

TEST_F(PlantShipToDealerJourney, APlantKeepsTheAddressThatCameWithTheOrder) {
  openStale(OrderKind::WorkOrder);
  EXPECT_THAT(user.answer("Ship To Dealer"), testing::HasSubstr("The Dealer should be contacted"));
  user.press(Key::F5);
  // F5 may bring one more message here. Whatever its title, it is answered so that the field can
  // be filled.
  if (user.message()) user.answer(user.message()->title);
  user.fill("Ship to Dealer", "Y");
  // At a plant, entering Y leaves both the form and the order's header with the address that came
  // in.
  EXPECT_EQ(user.text("Ship-to Address"), "27 WEIR ROAD");
  EXPECT_EQ(order->header()[fcompany], "ASHMEADOW GLASS & SASH");
}

}  // namespace
}  // namespace rvde
