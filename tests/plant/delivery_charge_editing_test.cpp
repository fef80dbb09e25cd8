/*
 * Follows a delivery charge from the order header into a DeliveryChargeEdit and back. The edit is
 * opened with of(), a type is chosen and its figures filled in, workOutAmount() computes the
 * amount and saveTo() writes the header. The caption and line functions then describe what the
 * header holds, so their texts change only once it is saved. Another test reads the default charge
 * from the dealer alone.
 */
#include "plant/delivery_charge_editing.h"

#include <gtest/gtest.h>

#include "platform/tables/table.h"
#include "schema/kxdlr.h"
#include "schema/order_layouts.h"

namespace rvde {
namespace {

class DeliveryChargeEditing : public testing::Test {
 protected:
  DeliveryChargeEditing() {
    dealer.set(kxdlr::fshplab, "M");
    dealer.set(kxdlr::fshpmile, 2);
    dealer.set(kxdlr::fshpflat, 75);
  }

  // The tables are declared before the rows, because members are initialised in this order and
  // each row is appended to its table.
  Table headers = Table::inMemory(kxwom::table);
  Table dealers = Table::inMemory(kxdlr::table);
  Row header = headers.append();
  Row dealer = dealers.append();
};

TEST_F(DeliveryChargeEditing, MileageAndFlatRatesAreWorkedOutAndSaved) {
  DeliveryChargeEdit edit = DeliveryChargeEdit::of(header, dealer);
  EXPECT_EQ(edit.type, DeliveryChargeType::None);
  edit.choose(DeliveryChargeType::Mileage);
  edit.miles = Decimal(12.5);
  edit.amountPerMile = 2;
  // 12.5 miles times 2 gives 25. saveTo() comes afterwards, so that it writes this amount.
  edit.workOutAmount();
  edit.saveTo(header);
  EXPECT_EQ(header[fshptyp], "2");
  EXPECT_EQ(header[fshpqty], Decimal(12.5));
  EXPECT_EQ(header[fshpmile], 2);
  EXPECT_EQ(header[fshpamt], 25);
  EXPECT_EQ(currentDeliveryChargeLine(header), "12.50 miles times $2.00 = $25.00");

  edit.choose(DeliveryChargeType::FlatRate);
  // Choosing another type clears the 12.5 miles entered for the earlier one.
  EXPECT_EQ(edit.miles, 0);
  edit.flatAmount = 75;
  edit.workOutAmount();
  edit.saveTo(header);
  EXPECT_EQ(header[fshptyp], "1");
  // A flat rate is stored as a quantity of 1 at 75, and the rate per mile goes back to 0, so
  // nothing of the mileage charge is left.
  EXPECT_EQ(header[fshpqty], 1);
  EXPECT_EQ(header[fshpamt], 75);
  EXPECT_EQ(header[fshpmile], 0);
}

TEST_F(DeliveryChargeEditing, OpensFromTheCodeAndSavesOnlyTheUsersCodes) {
  header.set(fshptyp, "A");
  header.set(fshpamt, 60);
  DeliveryChargeEdit edit = DeliveryChargeEdit::of(header, dealer);
  EXPECT_EQ(edit.type, DeliveryChargeType::FlatRate);
  EXPECT_EQ(currentDeliveryChargeCaption(header),
            "The currently set Delivery Charge, establihsed by the \"System\", is: ");
  // Saved without workOutAmount(), the amount of 60 read from the header is kept, while the code A
  // becomes 1.
  edit.saveTo(header);
  EXPECT_EQ(header[fshptyp], "1");
  EXPECT_EQ(header[fshpamt], 60);

  header.set(fshptyp, "M");
  header.set(fshpqty, 10);
  EXPECT_EQ(DeliveryChargeEdit::of(header, dealer).amountPerMile, 2);  // the dealer's rate, not the order's

  header.set(fshptyp, "T");
  edit = DeliveryChargeEdit::of(header, dealer);
  EXPECT_EQ(edit.type, DeliveryChargeType::None);
  EXPECT_TRUE(edit.taxable);
  EXPECT_EQ(
      currentDeliveryChargeCaption(header),
      "The currently set Delivery Charge cannot be determined. Please report this for corrective action.");
  // Until this save the header still holds T, which the caption above could not explain. Saving
  // writes code 3 and clears the amount of 60.
  edit.saveTo(header);
  EXPECT_EQ(header[fshptyp], "3");
  EXPECT_EQ(header[fshpamt], 0);
  EXPECT_EQ(currentDeliveryChargeLine(header), "No Delivery Charges");
}

TEST_F(DeliveryChargeEditing, TheDefaultLineFollowsTheDealersKind) {
  EXPECT_EQ(defaultDeliveryChargeLine(dealer),
            "Four or Less Windows, Mileage Rate of $2.00 Times Total Miles");
  dealer.set(kxdlr::fshplab, "A");
  EXPECT_EQ(defaultDeliveryChargeLine(dealer), "Four or Less Windows, Flat Rate of $75.00");
  EXPECT_EQ(defaultDeliveryChargeLine(std::nullopt), "The default delivery charge cannot be determined");
}

}  // namespace
}  // namespace rvde
