#include <gtest/gtest.h>

#include <functional>

#include "plant/ui/batch_cancelling.h"
#include "plant/ui/work_order_status.h"
#include "platform/forms/forms.h"
#include "purchasing/ui/aluminium_screen_order.h"
#include "purchasing/ui/paint_order.h"
#include "purchasing/ui/purchase_order_form.h"
#include "session/database.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

struct PlantWindow {
  const char* name;
  std::function<void()> open;
};

/// The plant's production and purchasing windows stay in front of the others while they are open.
class PlantWindowsOnTop : public testing::Test {
 protected:
  PlantWindowsOnTop() { desk.prompts.screen = &user.prompts(); }
  ~PlantWindowsOnTop() override { user.stop(); }

  void expectOnTop(const PlantWindow& window) {
    user.start(window.open);
    ASSERT_FALSE(user.hasEnded()) << window.name;
    EXPECT_TRUE(user.form().isOnTop()) << window.name;
    user.stop();
  }

  User user;
  Workstation desk{sample::Kind::Plant};
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row line = desk.addLine(order, {"3121", 48, 36});
};

TEST_F(PlantWindowsOnTop, EachPlantWindowStaysInFront) {
  const PlantWindow windows[] = {
      {"edit batches", [this] { comeditbatch(desk.session, order.number()); }},
      {"work order status", [this] { comwindetstat(order); }},
      {"glass purchase order", [this] { static_cast<void>(comglasspo(desk.session, "IGU")); }},
      {"screen purchase order",
       [this] { static_cast<void>(comglasspo(desk.session, "SCREEN", order.number())); }},
      {"aluminium screen order", [this] { createscreenpo(desk.session); }},
      {"paint purchase orders one after another",
       [this] { comcomputeprintpaintpo(desk.session, "", "", PaintOrderMode::Cycle); }},
  };
  for (const PlantWindow& window : windows) expectOnTop(window);
}

// The plant's windows name the plant's city first; this one's caption follows it.
TEST_F(PlantWindowsOnTop, TheAluminiumScreenOrderNamesThePlantCityFirst) {
  user.start([this] { createscreenpo(desk.session); });
  EXPECT_EQ(user.titleBar().caption, desk.session.database().gplantcity + "Create PO from Parameters");
}

// The tick column of the screen pieces is headed by the tick picture alone.
TEST_F(PlantWindowsOnTop, TheAluminiumScreenOrdersTickColumnIsHeadedByItsPicture) {
  user.start([this] { createscreenpo(desk.session); });
  const forms::DataColumn& tick = user.the<forms::DataGrid>("screens").column(0);
  EXPECT_EQ(tick.headingPicture.filename().string(), "ok.png");
}

}  // namespace
}  // namespace rvde
