/*
 * Runs the deferred-screen delivery for a work order and checks its exit code and its one line of
 * output. The run is given a folder and an order number, not the session, so the order has to be
 * saved before it can be found.
 */
#include "app/start_up/screen_delivery_run.h"

#include <gtest/gtest.h>

#include <sstream>

#include "deferred_screens/screen_order.h"
#include "platform/base/clock.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/plant_switches.h"
#include "support/workstation.h"

namespace rvde {
namespace {

TEST(ScreenDeliveryRun, PrintsTheNewOrderAndItsDeliveryOnceAndThenFails) {
  Workstation desk(sample::Kind::Plant);
  OpenOrder& window = desk.newOrder(OrderKind::WorkOrder);
  window.header().set(fspecscrn, "D");
  Row line = desk.addLine(window);
  line.set(fmfgplant, desk.session.database().gplantcode);
  line.set(fscreen, "R");
  line.set(fhorscrn, 22);
  line.set(fverscrn, 34);
  line.set(foperate, 1);
  desk.save(window);

  // The run reads the sample's lead time, and counts from the computer's today.
  SystemClock clock;
  desk.clock.set(clock.now());
  desk.session.plantSwitches().gdeferredscreenleadtime = 10;
  const std::string delivery = applydeferredscreenleadtime(desk.session).digits();

  std::ostringstream out;
  EXPECT_EQ(runScreenDelivery(desk.files().folder(), window.number(), out), 0);
  // The new order takes the next number, so for work order N the line is N+1, a bar and the digits
  // of the delivery date.
  EXPECT_EQ(out.str(), std::to_string(std::stoi(window.number()) + 1) + "|" + delivery + "\n");

  std::ostringstream again;
  EXPECT_EQ(runScreenDelivery(desk.files().folder(), window.number(), again), 1);
  EXPECT_EQ(again.str(), "");
}

}  // namespace
}  // namespace rvde
