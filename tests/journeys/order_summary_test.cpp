#include "orders/ui/order_summary.h"

#include <gtest/gtest.h>

#include "session/settings.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

TEST(OrderSummary, TheScreenChargeIsLabelledForAnAccountThatBeginsWithAnInternalOne) {
  for (const auto& [internal, labelled] : {std::pair{"PLANT", false}, {"DEM", true}}) {
    SCOPED_TRACE(internal);
    Workstation desk;
    User user;
    desk.prompts.screen = &user.prompts();
    desk.session.settings().set("ginternalaccounts", internal);
    const OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
    user.start([&] { quickworkorderheaderdisplay(order.tables(), order.header()); });
    EXPECT_EQ(user.sees("Screen Delivery Charge"), labelled);
    user.press(forms::Key::Escape);
    EXPECT_TRUE(user.hasEnded());
  }
}

}  // namespace
}  // namespace rvde
