/*
 * Checks how a line's product line and model decide its bay group, then uses that group to fetch
 * the standard bays of the three-window models in the reference table and checks their angles.
 */
#include <gtest/gtest.h>

#include "geometry/bay_configurations.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "support/workstation.h"

namespace rvde {
namespace {

TEST(BayGroup, GoesByProductLineAndWhetherItIsABoxBay) {
  const auto groupOf = [](const char* productLine, const char* model) {
    Row line(kxwot::table.layout());
    line.set(fline, productLine);
    line.set(fmodelno, model);
    return setbaygroup(line);
  };
  // The first four letters in capitals are joined with BAY or BOXBAY, so "sovra" gives SOVRBAY. A
  // QARN3 box bay breaks the pattern and goes to 2000BAY.
  EXPECT_EQ(groupOf("QARN3", "3BAY"), "QARNBAY");
  EXPECT_EQ(groupOf("sovra", "BAY"), "SOVRBAY");
  EXPECT_EQ(groupOf("TEVR4", "4box"), "TEVRBOXBAY");
  EXPECT_EQ(groupOf("QARN3", "3BOX"), "2000BAY");
}

TEST(BayGroup, EveryStandardBayHasAnAngleThatItsSeriesMakes) {
  // A box bay is square, a 4000 bay comes at 30 or 45 degrees, and every other bay at 45.
  Workstation desk;
  for (const Row& model : desk.session.reference(kxwin::table).rows()) {
    if (model[kxwin::fwindows] != 3) continue;
    Row line(kxwot::table.layout());
    line.set(fline, model[kxwin::fline]);
    line.set(fmodelno, model[kxwin::fmodelno]);
    const std::string angles = containsAnyCase(line[fmodelno], "X") ? "90"
                               : trim(line[fline]) == "TEVR4"       ? "30 45"
                                                                    : "45";
    const std::vector<BayConfiguration> bays = standardBays(desk.session, setbaygroup(line));
    // Without this, a group that finds no bays would pass, as the loop below would have nothing to
    // check.
    EXPECT_FALSE(bays.empty()) << line[fmodelno];
    for (const BayConfiguration& bay : bays) {
      EXPECT_TRUE(occursIn(std::to_string(bay.angle), angles)) << line[fmodelno] << " " << bay.angle;
    }
  }
}

}  // namespace
}  // namespace rvde
