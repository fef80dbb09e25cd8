#include <gmock/gmock.h>

#include "schema/order_fields.h"
#include "support/option_desk.h"

namespace rvde {
namespace {

TEST(UnitPageOptions, GridScreenAndVentilatorOfAUnitLeaveItsLineAlone) {
  OptionDesk desk;
  Row mull = desk.addLine(desk.order, {"NMULL", 72, 60});
  Row hung = desk.addUnit(desk.order, mull, {"3221", 36, 60});
  Row fixed = desk.addUnit(desk.order, mull, {"3010", 36, 60});
  desk.show(mull);
  desk.form.showPage(2);

  desk.pick("optFgridPage2", "110");
  desk.pick("optFgridpattn", "DV");
  desk.pick("optFscreen", "N");
  desk.pick("optFvntl", "Yes");
  EXPECT_EQ(hung[fgridcode] + hung[fgridpattn] + hung[fsashgrid] + hung[fscreen], "110DVTPN");
  EXPECT_TRUE(hung[fvntl]);
  EXPECT_GT(hung[fhorgl1], 0);
  EXPECT_EQ(mull[fgrid] + mull[fgridpattn] + mull[fsashgrid] + mull[fscreen], "N");
  EXPECT_FALSE(mull[fvntl]);

  desk.form.showPage(3);
  EXPECT_EQ(fixed[fgrid], "N");
  EXPECT_FALSE(desk.form.activePage().has("optFgridpattn"));
}

}  // namespace
}  // namespace rvde
