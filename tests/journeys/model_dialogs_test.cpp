#include <gmock/gmock.h>

#include "line_form/model_browser.h"
#include "line_form/series_conversion_dialog.h"
#include "line_form/stock_door_sizes.h"
#include "schema/order_fields.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;
using testing::HasSubstr;

class ModelDialogs : public testing::Test {
 protected:
  void browse() {
    user.start([this] { model = combrowmodsalternate(order); });
  }

  Workstation desk;
  OpenOrder& order = desk.newOrder();
  std::string model;
  User user;
};

TEST_F(ModelDialogs, TheBrowserKeepsTheStyleFromSeriesToSeries) {
  browse();
  user.pick("series", "3000 Series");
  user.pick("styles", "Horizontal Slider");
  user.shot("model_browser");
  user.pick("series", "6000 Series");
  EXPECT_THAT(user.frontForm(), HasSubstr("Model #  6121"));
  user.press(Key::Right, 2);
  user.press(Key::Enter);
  EXPECT_EQ(model, "6121");

  browse();
  user.pick("series", "Special Handling");
  user.press(Key::F3);
  user.press(Key::Down);
  user.press(Key::F5);
  EXPECT_EQ(model, "LABOR");

  browse();
  user.press(Key::F12);
  EXPECT_EQ(model, "");
}

TEST_F(ModelDialogs, TheArrowsRingTheListsAndTheButtonsAndADoubleClickTakesItsRow) {
  browse();
  user.pick("series", "3000 Series");
  user.press(Key::Left);
  EXPECT_EQ(user.focused(), "or [F12] Cancel");
  user.pick("styles", "Horizontal Slider");
  user.press(Key::Right);
  user.press(Key::Right);
  EXPECT_EQ(user.focused(), "Accept");

  const std::string second = user.rows("models").at(1).at(1);
  user.clickCell("models", 1, "", forms::Click::Double);
  ASSERT_TRUE(user.hasEnded());
  EXPECT_EQ(model, second);
}

TEST_F(ModelDialogs, StockSizesOpenOnTheDoorsOwn) {
  const Row door = desk.addLine(order, {"3821", 72, 80});
  std::optional<StockDoorSize> size;
  user.start([&] { size = comstockdoorsizes(order, door); });
  user.shot("stock_door_sizes");
  user.press(Key::Enter);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 72);
  EXPECT_EQ(size->height, 80);

  user.start([&] { size = comstockdoorsizes(order, door); });
  user.press(Key::Escape);
  EXPECT_FALSE(size);
}

TEST_F(ModelDialogs, OnlyLinesThatCanBeConvertedKeepTheirTick) {
  desk.addLine(order, {"3121"});
  desk.addLine(order, {"3821", 72, 80});
  user.start([this] { comconvertmodels(order); });
  user.clickCell("lines", 0, "Sel.");
  user.clickCell("lines", 1, "Sel.");
  user.shot("series_conversion");
  const auto& lines = user.the<forms::DataGrid>("lines");
  EXPECT_TRUE(lines.cellsOf(0)[0].checked);
  EXPECT_FALSE(lines.cellsOf(1)[0].checked);

  user.click("Convert");
  EXPECT_THAT(desk.prompts.titles(), testing::ElementsAre("Model Conversion"));
  EXPECT_EQ(order.lines().first().value()[fmodelno], "1121");
}

}  // namespace
}  // namespace rvde
