/*
 * Checks the simulated shop floor that other tests can use to batch, complete, ship and invoice
 * bins. An order is made fully available and saved first, because the floor works on stored
 * tables; the effects are then read back from the stored line and the floor's own tables.
 */
#include "support/shop_floor.h"

#include <gtest/gtest.h>

#include "plant/availability.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/production.h"
#include "support/workstation.h"

namespace rvde {
namespace {

class ShopFloorStandIn : public testing::Test {
 protected:
  Row storedLine(const Row& line) {
    return Table::open(desk.session.gdatadir() / "kxwot").find(kxwot::FSERIALNO, line[fserialno]).value();
  }

  // Must come first, as the order and the floor are both made from it.
  Workstation desk{sample::Kind::Plant};
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  ShopFloor floor{desk.session};
};

TEST_F(ShopFloorStandIn, AMulledLineTakesABinForEachSubUnitOfEachWindow) {
  Row line = desk.addLine(order, {"3121", 96, 48, 2});
  std::vector<Row> subUnits;
  for (int unit = 0; unit < 3; ++unit) subUnits.push_back(desk.addUnit(order, line, {"3121", 32, 48}));
  makeFullyAvailable(line);
  desk.save(order);

  const std::vector<Bin> bins = floor.batch(line[fserialno], {Date(2027, 3, 2), 7, 1});
  // Two windows of three sub-units give 2 x 3 = 6 bins. Each bin carries the line's serial in
  // fserialno2 and its sub-unit's in fserialno, hence two bins per sub-unit.
  ASSERT_EQ(bins.size(), 6u);
  EXPECT_EQ(floor.units().rowsWith(kxwowd::FSERIALNO2, line[fserialno]).count(), 6);
  for (const Row& subUnit : subUnits) {
    EXPECT_EQ(floor.units().rowsWith(kxwowd::FSERIALNO, subUnit[fserialno]).count(), 2);
    EXPECT_EQ(floor.batches().find(kxbat::FSERIALNO, subUnit[fserialno]).value()[kxbat::fbatched], 2);
  }
  const Row stored = storedLine(line);
  EXPECT_EQ(stored[fbdate], Date(2027, 3, 2));
  EXPECT_EQ(stored[favailbat], 0);
  EXPECT_EQ(stored[favailbat2], 0);
}

TEST_F(ShopFloorStandIn, ATBarFrameIsOneBinAndItsStagesCountDown) {
  Row line = desk.addLine(order, {"3121", 96, 48, 2});
  line.set(ftbar, true);
  desk.addUnit(order, line, {"3121", 48, 48});
  desk.addUnit(order, line, {"3121", 48, 48});
  makeFullyAvailable(line);
  desk.save(order);

  const std::vector<Bin> bins = floor.batch(line[fserialno], {Date(2027, 3, 2), 7, 1});
  // The T-bar makes one bin per frame, so quantity 2 gives two bins and not 2 x 2 = 4, and they
  // carry the line's own serial.
  ASSERT_EQ(bins.size(), 2u);
  EXPECT_EQ(floor.unit(bins[1])[kxwowd::fserialno], line[fserialno]);
  floor.complete(bins[0], DateTime(Date(2027, 3, 3), 9));
  floor.ship(bins[0], DateTime(Date(2027, 3, 4), 9));
  floor.invoice(bins[0], "INV9");
  const Row stored = storedLine(line);
  EXPECT_EQ(stored[favailbat2], 0);  // its four sub-units went with the two frames
  // Only the first bin went through the stages, so each counter drops from 2 to 1.
  EXPECT_EQ(stored[favailcomp], 1);
  EXPECT_EQ(stored[favailship], 1);
  EXPECT_EQ(stored[favailinv], 1);
}

}  // namespace
}  // namespace rvde
