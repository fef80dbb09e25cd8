/*
 * Takes the paint order prompt through several numbers in one run: a number without an order
 * empties the box silently, a saved order's number writes a csv file named after it, and the
 * prompt then waits for the next until Escape.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/os/files.h"
#include "purchasing/purchase_order_settings.h"
#include "purchasing/ui/paint_order.h"
#include "schema/order_fields.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;

TEST(PaintOrderForm, OrdersAreTakenOneAfterAnother) {
  User user;
  Workstation desk(sample::Kind::Plant);
  desk.prompts.screen = &user.prompts();
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row line = desk.addLine(order, {"4622", 30, 50});
  line.set(fline, "TEVR4");
  line.set(faccy, "BZWH");
  desk.save(order);
  // Keeps the folder path so that the last check can look on disk for the file, and does not rest
  // on the message alone.
  const std::filesystem::path folder = makeFolder(paintOrderFolder(desk.session));

  user.start([&] { comcomputeprintpaintpo(desk.session, "", "", PaintOrderMode::Cycle); });
  EXPECT_EQ(user.focused(), "Enter Work Order #");
  user.type("Enter Work Order #", "999999");
  user.press(forms::alt('C'));
  EXPECT_EQ(user.text("Enter Work Order #"), "") << "no such order, and nothing said";
  user.type("Enter Work Order #", order.number());
  user.shot("paint_order");
  user.press(forms::alt('C'));
  EXPECT_THAT(user.answer(desk.session.caption("Paint PO")),
              testing::HasSubstr("PAINT PO " + order.number() + ".csv"));
  EXPECT_EQ(user.focused(), "Enter Work Order #");
  EXPECT_EQ(user.text("Enter Work Order #"), "");
  // Alt+C leaves the prompt open after an order, so the program ends only here.
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_TRUE(std::filesystem::exists(folder / ("PAINT PO " + order.number() + ".csv")));
  user.stop();
}

}  // namespace
}  // namespace rvde
