#include <gtest/gtest.h>

#include "geometry/bay_configurations.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"

namespace rvde {
namespace {

TEST(BayGroup, GoesByProductLineAndWhetherItIsABoxBay) {
  const auto groupOf = [](const char* productLine, const char* model) {
    Row line(kxwot::table.layout());
    line.set(fline, productLine);
    line.set(fmodelno, model);
    return setbaygroup(line);
  };
  EXPECT_EQ(groupOf("QARN3", "3BAY"), "QARNBAY");
  EXPECT_EQ(groupOf("sovra", "BAY"), "SOVRBAY");
  EXPECT_EQ(groupOf("TEVR4", "4box"), "TEVRBOXBAY");
  EXPECT_EQ(groupOf("QARN3", "3BOX"), "2000BAY");
}

}  // namespace
}  // namespace rvde
