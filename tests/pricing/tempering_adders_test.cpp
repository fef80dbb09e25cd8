// The tempered-glass adder of a patio door under a transom.

#include <gtest/gtest.h>

#include "platform/base/text.h"
#include "pricing_desk.h"
#include "schema/kxwin.h"
#include "schema/price_book.h"

namespace rvde {
namespace {

// The panels are scanned in order: a fixed picture panel whose first lite is tempered makes the share 1 and
// ends the scan; an untempered one makes it 0 and the scan goes on to the next fixed panel.
TEST(TemperingAdders, ATemperedFixedPanelAfterAnUntemperedOneTempersTheDoor) {
  PricingDesk desk;
  desk.changeReference(kxwin::table).append(desk.model("3010").copy()).set(kxwin::fmodelno, "3821T");
  setFields(desk.changeReference(pricebook::kxmprmcn).append(),
            {{"fmodelno", "3821T"}, {"fwidth", 72}, {"fheight", 80}, {"fprwh", 400}, {"fprtmpr", 120}});
  const auto temperedRows = [&](bool first, bool second) {
    Row door = desk.line({"3821T", 72, 80}, {{fwindows, 9}, {ftbar, true}});
    const FieldValues fixed{{foperate, 0}, {fsashes, 0}, {forientn, "P"}};
    setFields(desk.unit(door, {"3010", 72, 20}, fixed), {{fgltmprd1, first}});
    setFields(desk.unit(door, {"3010", 72, 60}, fixed), {{fgltmprd1, second}});
    desk.price(door);
    return occurrencesOf("Tempered Glass ( 120.00 x 1.00 ),1,120.00", door[fpricebd]);
  };
  EXPECT_EQ(temperedRows(false, true), 1);
  EXPECT_EQ(temperedRows(true, false), 1);
  EXPECT_EQ(temperedRows(false, false), 0);
}

}  // namespace
}  // namespace rvde
