#include <gmock/gmock.h>

#include "dealers/ui/dealer_items_form.h"
#include "schema/dealer_lists.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;

struct DealerItemsSearch : testing::Test {
  DealerItemsSearch() { desk.prompts.screen = &user.prompts(); }

  Workstation desk;
  User user;
};

// A code that is not found sends the list to its first row while it still stands in code order; only then
// is it put in the order of type and code. So the item with the first code stays current, though another
// type now heads the list.
TEST_F(DealerItemsSearch, ACodeNotFoundLeavesTheFirstItemByCodeCurrent) {
  Row first = desk.session.table(dealeritems::table).append();
  first.set(dealeritems::facctname, "DEMO");
  first.set(dealeritems::fcategory, "WINDOW");
  first.set(dealeritems::fcode, "AAA");
  first.set(dealeritems::fdesc, "FIRST BY CODE");
  first.set(dealeritems::fprice, 10);

  user.start([&] { editdealeritems(desk.session); });
  ASSERT_EQ(user.cell("", 0, "Code"), "AAA") << "in code order at first";
  user.fill("search", "none");
  user.answer("Cannot find CodeNONE");
  ASSERT_EQ(user.cell("", 0, "Code"), "DOOR") << "then by type and code: INSTALL heads the list";
  EXPECT_EQ(user.text("Code"), "AAA");
  EXPECT_EQ(user.text("Description"), "FIRST BY CODE");
  user.press(Key::Escape);
}

}  // namespace
}  // namespace rvde
