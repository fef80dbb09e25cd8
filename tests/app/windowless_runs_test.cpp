/*
 * Calls two runs that work without a window, each given an installation folder and a stream to
 * print to, and checks the exit code and the output. Here 0 comes with one line of output and 1
 * with nothing printed. The screen run finds the order by its number in the folder, so desk.save()
 * has to come first.
 */
#include "app/start_up/windowless_runs.h"

#include <gtest/gtest.h>

#include <sstream>

#include "deferred_screens/screen_order.h"
#include "platform/base/clock.h"
#include "platform/base/text.h"
#include "platform/os/paths.h"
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
  // For work order N the line is N+1, a bar and the digits of the delivery date.
  EXPECT_EQ(out.str(), std::to_string(std::stoi(window.number()) + 1) + "|" + delivery + "\n");

  std::ostringstream again;
  EXPECT_EQ(runScreenDelivery(desk.files().folder(), window.number(), again), 1);
  EXPECT_EQ(again.str(), "");
}

TEST(ContactAuditRun, WritesTheReportIntoAFolderThatIsThereAndNamesIt) {
  Workstation desk(sample::Kind::Plant);
  std::ostringstream refused;
  // The report folder does not exist yet: the run does not create it but returns 1.
  EXPECT_EQ(runContactAudit(desk.files().folder(), refused), 1);
  EXPECT_EQ(refused.str(), "");

  const std::filesystem::path reports =
      inAnyCase(desk.files().folder() / "REPORTS" / "CustomerServiceReports");
  std::filesystem::create_directories(reports);
  std::ostringstream out;
  EXPECT_EQ(runContactAudit(desk.files().folder(), out), 0);
  ASSERT_TRUE(out.str().ends_with('\n'));
  // The output is the report's path and a line end, which is cut off here; the assertion before it
  // keeps size() - 1 from wrapping round on an empty text.
  const std::filesystem::path file = out.str().substr(0, out.str().size() - 1);
  EXPECT_EQ(file.parent_path(), reports);
  EXPECT_TRUE(beginsWith(file.filename().string(), "ConfirmationEmailFaxReport-"));
  EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace rvde
