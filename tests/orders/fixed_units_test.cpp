#include "orders/fixed_units.h"

#include <gtest/gtest.h>

#include <vector>

#include "schema/order_fields.h"
#include "support/workstation.h"

namespace rvde {
namespace {

TEST(FixedUnits, ALineIsFixedWhenNoneOfItsUnitsOpens) {
  struct Case {
    const char* model;
    int ownOperating;
    std::vector<int> unitsOperating;
    bool fixed;
  };
  const Case cases[] = {
      {"3121", 2, {}, true},         // a single window answers for no units, whatever its own sashes
      {"N7MULL", 0, {0, 1}, false},  // one of two opens
      {"N7MULL", 2, {0, 0}, true},   // all fixed: the line's own count is not asked
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.model << " with " << c.unitsOperating.size() << " units");
    Workstation desk;
    OpenOrder& order = desk.newOrder();
    Row line = desk.addLine(order, {c.model, 72, 48});
    line.set(foperate, c.ownOperating);
    for (const int operating : c.unitsOperating)
      desk.addUnit(order, line, {"3010", 36, 48}).set(foperate, operating);
    EXPECT_EQ(tbarmullnonoperate(order.tables(), line), c.fixed);
  }
}

}  // namespace
}  // namespace rvde
