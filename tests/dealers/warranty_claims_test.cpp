/*
 * Follows a warranty claim from the screen's ticks and remarks into claim rows and back. readClaim
 * gives a claim for a line's serial number, writeClaim turns it into rows among the order's
 * tables, and saving the order brings them to disk.
 */
#include "dealers/warranty_claims.h"

#include <gmock/gmock.h>

#include "schema/order_extras.h"
#include "schema/order_fields.h"
#include "session/order_tables.h"
#include "support/workstation.h"

namespace rvde {
namespace {

TEST(WarrantyClaims, AreStoredWithTheOrderAndReadBackItemByItem) {
  Workstation desk;
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  order.header().set(fpriority, kWarrantyPriority);
  Row line = desk.addLine(order, {.quantity = 3});

  WarrantyClaim claim = readClaim(order, line[fserialno]);
  claim.originalOrder = "1000";
  claim.failedSerial = "S1";
  claim.ticked[0][8] = true;  // "Scratched Grids"
  claim.ticked[0][3] = true;  // "Seal Failure"
  // Leading blanks are dropped before the text is cut: 7 characters and 80 X make 87, of which 72
  // are stored.
  claim.remarks[0] = "  FOGGED " + std::string(80, 'X');
  writeClaim(order, line, claim);
  desk.save(order);

  Table stored = Table::open(desk.session.gdatadir() / "kxclm");
  std::vector<std::string> rows;
  for (const Row& row : stored.rowsWith(kxclm::FORG_CLMNO, line[fserialno])) {
    EXPECT_EQ(row[kxclm::foccur], 3);
    EXPECT_EQ(row[kxclm::forg_wkrd], "1000");
    rows.push_back(row[kxclm::fclaimty] + ":" + row[kxclm::fsubcat] + ":" +
                   row[kxclm::forig_rmk1].substr(0, 6));
  }
  // Each tick has a row of its own, in the order of the list and not of ticking, and the remark
  // follows in a row without a subcategory.
  EXPECT_THAT(rows, testing::ElementsAre("G:Seal Failure:", "G:Scratched Grids:", "G::FOGGED"));
  EXPECT_EQ(stored.rowsWith(kxclm::FORG_CLMNO, line[fserialno]).last().value()[kxclm::forig_rmk1].size(),
            72u);

  const WarrantyClaim again = readClaim(order, line[fserialno]);
  // "Scratched" begins the stored "Scratched Grids", so a match on the beginning alone would tick
  // it too.
  EXPECT_FALSE(again.ticked[0][0]);  // "Scratched"
  EXPECT_TRUE(again.ticked[0][8]);
  EXPECT_EQ(again.failedSerial, "S1");

  // Nothing ticked and no remark leaves the line without claim rows.
  writeClaim(order, line, readClaim(order, ""));
  EXPECT_TRUE(order.tables().companion(kxclm::table).rowsWith(kxclm::FORG_CLMNO, line[fserialno]).empty());
}

}  // namespace
}  // namespace rvde
