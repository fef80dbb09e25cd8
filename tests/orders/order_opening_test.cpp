#include "orders/order_opening.h"

#include <gtest/gtest.h>

#include "orders/new_order.h"
#include "schema/order_fields.h"
#include "session/order_state.h"
#include "support/workstation.h"

namespace rvde {
namespace {

// As a plant work order opens, a line with a batch date and less than its quantity left to batch marks the
// order as batched, unless the first four characters of its model number occur in "ADDMULL" as written:
// the letter case counts, so a model written in small letters is tested as any window is.
TEST(OrderOpening, AnAddMullIsKnownByItsModelNumberInCapitalsOnly) {
  struct Case {
    const char* model;
    bool batched;
  };
  for (const Case& given :
       {Case{"ADDM", false}, Case{"MULL", false}, Case{"addm", true}, Case{"3121", true}}) {
    SCOPED_TRACE(given.model);
    Workstation desk(sample::Kind::Plant);
    desk.logIn("PLANT", "STAFF");
    OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
    comnewwom(order, *order.dealer());
    Row line = desk.addLine(order);
    line.set(fmodelno, given.model);
    line.set(fqty, 2);
    line.set(favailbat, 1);
    line.set(fbdate, Date(2026, 3, 2));
    openOrder(order);
    EXPECT_EQ(order.state().gsomearebatched, given.batched);
  }
}

}  // namespace
}  // namespace rvde
