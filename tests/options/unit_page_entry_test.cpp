#include <gmock/gmock.h>

#include "schema/order_fields.h"
#include "support/option_desk.h"

namespace rvde {
namespace {

// A unit whose model is still to be chosen has a page all the same: entering it builds the prompts that
// need no model, its size among them.
TEST(UnitPageEntry, AUnitWithoutAModelYetGetsItsModelFreePrompts) {
  OptionDesk desk;
  Row mull = desk.addLine(desk.order, {"N7MULL", 72, 48});
  desk.addUnit(desk.order, mull, {"3010", 36, 48});
  Row unchosen = desk.addUnit(desk.order, mull, {"3010", 36, 48});
  unchosen.setBlank(fmodelno);
  desk.show(mull);
  desk.form.showPage(2);
  ASSERT_TRUE(desk.form.activePage().has("optFhormfsize"));

  desk.form.showPage(3);
  const OptionPage& page = desk.form.activePage();
  ASSERT_EQ(page.number(), 3);
  EXPECT_TRUE(page.has("optFhormfsize"));
  EXPECT_TRUE(page.has("optFcomment"));
}

}  // namespace
}  // namespace rvde
