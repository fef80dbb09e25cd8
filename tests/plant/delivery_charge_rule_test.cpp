/*
 * Pins down when an order must pay for delivery and what the advisory then says. The rule compares
 * the order's ship-to address with the dealer's piece by piece, ignoring case, spaces and some
 * punctuation, and two flags can waive the charge. The tests change the dealer and header rows in
 * place and ask deliverychargerequired() again after each change. The advisory tests compare the
 * text itself, down to its line breaks.
 */
#include <gtest/gtest.h>

#include "plant/delivery_charge.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "support/workstation.h"

namespace rvde {
namespace {

TEST(DeliveryChargeRule, ComparesShipToWithTheDealersLocationWithoutPunctuation) {
  // One ship-to address with the two flags. The flags waive the charge only together: with both
  // set another address is free, with the order's flag alone it is charged.
  struct Case {
    bool dealerShipsToItself;
    bool orderShipsToDealer;
    const char* line1;
    const char* city;
    bool charged;
  };
  Workstation desk;
  const OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row dealer = *order.dealer();
  dealer.set(kxdlr::fsaddr1, "123 Main St.");
  dealer.set(kxdlr::fsaddr2, "");
  dealer.set(kxdlr::fscity, "Lakeport");
  Row& header = order.header();
  // Both second address lines are blank during the loop, so only the first line, the city and the
  // flags decide.
  header.set(fsaddr2, "");
  // The dealer is at 123 Main St., Lakeport. An address of only spaces and punctuation counts as
  // blank and is not charged, and "Lake port!" equals Lakeport once the space and the mark are
  // dropped.
  for (const Case& each : {
           Case{false, false, "123 MAIN ST", "LAKEPORT", false},
           Case{false, false, "  ", ".,-", false},
           Case{false, false, "9 Mill Lane", "Lakeport", true},
           Case{true, true, "9 Mill Lane", "Lakeport", false},
           Case{false, true, "9 Mill Lane", "Lakeport", true},
           Case{false, false, "123 Main St.", "Lake port!", false},
           // Each piece is compared whole: a longer city is another place.
           Case{false, false, "123 Main St", "Lakeport West", true},
           Case{false, false, "123 Main", "Lakeport", true},
       }) {
    dealer.set(kxdlr::fshiptodlr, each.dealerShipsToItself);
    header.set(fshiptodlr, each.orderShipsToDealer);
    header.set(fsaddr1, each.line1);
    header.set(fscity, each.city);
    EXPECT_EQ(deliverychargerequired(order), each.charged) << each.line1 << " / " << each.city;
  }

  header.set(fsaddr1, "123 Main St");
  header.set(fscity, "Lakeport");
  header.set(fsaddr2, "Suite 5");
  EXPECT_TRUE(deliverychargerequired(order)) << "a second address line the dealer does not have";
  // Blanked again, or the second line alone would go on causing a charge and hide what the next
  // checks are about.
  header.set(fsaddr2, "");

  dealer.set(kxdlr::fsaddr1, "OHare Rd");
  header.set(fsaddr1, "O'Hare Rd");
  EXPECT_TRUE(deliverychargerequired(order)) << "an apostrophe is part of the address";

  dealer.set(kxdlr::fsaddr1, "");
  dealer.set(kxdlr::fscity, "");
  // Blank is not treated alike on both sides: a blank ship-to address on the order costs nothing,
  // but a blank dealer address matches no order address.
  EXPECT_TRUE(deliverychargerequired(order)) << "a dealer without a shipping address is at no address";
}

TEST(DeliveryChargeRule, TheAdvisorySaysWhatWasDoneAndWhomToCall) {
  const std::string removed = deliveryAdvisoryText(DeliveryAlert::Removed, "555-0100");
  EXPECT_EQ(
      removed,
      ".\rDelivery Charge Advisory\r\rThe \"Ship to\" address is blank or the same as the company "
      "location. The default delivery charge has been removed from this order.\r\rThe delivery charge "
      "will be reviewed by The Quellmont Window Company and may be adjusted or removed if the requested "
      "delivery is outside the delivery parameters.\r\rPlease contact The Quellmont Window Company at "
      "555-0100 for further information.");
  const std::string applied = deliveryAdvisoryText(DeliveryAlert::DefaultApplied, "555-0100");
  // 35 characters are the full stop and return (2), the heading (31) and the two returns after it
  // (2).
  EXPECT_EQ(applied.substr(0, 35), ".\rDelivery Charge Request and Fee\r\r");
  EXPECT_NE(applied.find("a default delivery charge of $350 will be applied to the order.\r\rThe delivery "
                         "request will be reviewed"),
            std::string::npos);
}

}  // namespace
}  // namespace rvde
